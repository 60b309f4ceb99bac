// The links a component offers the program (callbacks, hooks, pointers to the services it
// reaches), each by name, and whether the program has set them. A set of links is a plain
// struct; QBX_LINK_FIELDS lists its members by name once, and the compiler refuses the list
// when the struct has a member the list lacks, so a new hook cannot go unseen. The program's
// wiring hands its live link sets to one LinkAudit; the audit reports every link left empty.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qbx {

// ---- the members of a link set, by name ----

namespace link_fields {

// Stands for any member in a brace initialiser (never called: only its type matters).
struct AnyMember {
  template <class T>
  operator T() const;  // NOLINT(google-explicit-constructor)
};

template <class T, std::size_t... I>
constexpr bool BracesTake(std::index_sequence<I...>) {
  return requires { T{(static_cast<void>(I), AnyMember{})...}; };
}

// The number of members of an aggregate: the most initialisers its braces take.
template <class T, std::size_t N = 0>
constexpr std::size_t MemberCount() {
  if constexpr (BracesTake<T>(std::make_index_sequence<N + 1>{})) return MemberCount<T, N + 1>();
  else return N;
}

}  // namespace link_fields

// Specialised by QBX_LINK_FIELDS for each link set the audit reads.
template <class T>
struct LinkFields {
  static constexpr bool kListed = false;
};

// One link as the audit sees it: its set, its name and whether it is set.
struct LinkState {
  std::string set;
  std::string link;
  bool wired = false;
  std::string Name() const { return set + "." + link; }
};

namespace link_fields {

template <class M>
struct IsFunction : std::false_type {};
template <class S>
struct IsFunction<std::function<S>> : std::true_type {};

// Calls out(name, wired) for each link of a set: callbacks and pointers; a member that is a
// listed link set itself is walked with its name before its members' names.
template <class T>
void Walk(const T& set, const std::string& prefix, const std::function<void(const std::string&, bool)>& out) {
  LinkFields<T>::Each(set, [&](const char* name, const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (IsFunction<M>::value) out(prefix + name, static_cast<bool>(member));
    else if constexpr (std::is_pointer_v<M>) out(prefix + name, member != nullptr);
    else if constexpr (LinkFields<M>::kListed) Walk(member, prefix + name + ".", out);
    // Any other member is a value (a size, a scale), not a link.
  });
}

}  // namespace link_fields

// The program's link sets, read when asked (the components keep them; the audit only looks).
class LinkAudit {
 public:
  // A set of links as the component holds it now (listed with QBX_LINK_FIELDS).
  template <class T>
  void Watch(std::string set, std::function<const T*()> live) {
    static_assert(LinkFields<T>::kListed, "list the set's members with QBX_LINK_FIELDS");
    walks_.push_back([set = std::move(set), live = std::move(live)](std::vector<LinkState>& out) {
      const T* links = live();
      if (!links) return;  // the component is not there now
      link_fields::Walk(*links, "", [&](const std::string& name, bool wired) { out.push_back({set, name, wired}); });
    });
  }
  // A single link that is no member of a set (a setter's callback, a service that may be a
  // stand-in): whether the program has set it.
  void Check(std::string set, std::string link, std::function<bool()> wired) {
    walks_.push_back([set = std::move(set), link = std::move(link), wired = std::move(wired)](
                         std::vector<LinkState>& out) { out.push_back({set, link, wired()}); });
  }
  // Links found by a walk of the caller's own (an interface's operations that fell to their
  // do-nothing defaults, say).
  void Walk(std::function<void(std::vector<LinkState>&)> walk) { walks_.push_back(std::move(walk)); }
  std::vector<LinkState> States() const {
    std::vector<LinkState> out;
    for (const auto& walk : walks_) walk(out);
    return out;
  }
  std::vector<LinkState> Unwired() const {
    std::vector<LinkState> out;
    for (LinkState& s : States())
      if (!s.wired) out.push_back(std::move(s));
    return out;
  }

 private:
  std::vector<std::function<void(std::vector<LinkState>&)>> walks_;
};

}  // namespace qbx

// ---- QBX_LINK_FIELDS(Type, member, member, ...) ----
// Lists every member of a link set, at namespace qbx scope. A member added to the struct and
// not to the list stops the build here.
#define QBX_LF_PARENS ()
#define QBX_LF_EXPAND(...) QBX_LF_EXPAND4(QBX_LF_EXPAND4(QBX_LF_EXPAND4(QBX_LF_EXPAND4(__VA_ARGS__))))
#define QBX_LF_EXPAND4(...) QBX_LF_EXPAND3(QBX_LF_EXPAND3(QBX_LF_EXPAND3(QBX_LF_EXPAND3(__VA_ARGS__))))
#define QBX_LF_EXPAND3(...) QBX_LF_EXPAND2(QBX_LF_EXPAND2(QBX_LF_EXPAND2(QBX_LF_EXPAND2(__VA_ARGS__))))
#define QBX_LF_EXPAND2(...) QBX_LF_EXPAND1(QBX_LF_EXPAND1(QBX_LF_EXPAND1(QBX_LF_EXPAND1(__VA_ARGS__))))
#define QBX_LF_EXPAND1(...) __VA_ARGS__
#define QBX_LF_FOR_EACH(macro, ...) __VA_OPT__(QBX_LF_EXPAND(QBX_LF_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define QBX_LF_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(QBX_LF_FOR_EACH_AGAIN QBX_LF_PARENS(macro, __VA_ARGS__))
#define QBX_LF_FOR_EACH_AGAIN() QBX_LF_FOR_EACH_STEP
#define QBX_LF_VISIT(member) f(#member, set.member);
#define QBX_LF_ONE(member) +1

#define QBX_LINK_FIELDS(Type, ...)                                                                  \
  template <>                                                                                       \
  struct LinkFields<Type> {                                                                         \
    static constexpr bool kListed = true;                                                           \
    template <class F>                                                                              \
    static void Each(const Type& set, F&& f) {                                                      \
      QBX_LF_FOR_EACH(QBX_LF_VISIT, __VA_ARGS__)                                                    \
    }                                                                                               \
  };                                                                                                \
  static_assert(link_fields::MemberCount<Type>() == (0 QBX_LF_FOR_EACH(QBX_LF_ONE, __VA_ARGS__)), \
                #Type " has a member its QBX_LINK_FIELDS list lacks (or names one twice)")
