// Keeps the test-support library non-empty while fakes and helpers are few.
namespace qbx::testing { int support_anchor = 0; }
