// The row builder of the settings catalogue: the first pass counts the rows and their text, the
// second writes them into the storage the first sized.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "settings/catalogue/SettingsRows.h"

namespace qbx::settings_rows {

namespace {

// A row's value in its narrow field. The rows are the program's own: a value that does not
// fit is a mistake in them, stopped at the first start rather than kept cut.
template <typename T, typename V>
T Fitted(V value, std::string_view key, const char* what) {
  // in_range compares by value across signed and unsigned types, so an index of -1 is refused for
  // a 16-bit field instead of turning into 65535.
  if (!std::in_range<T>(value)) {
    std::fprintf(stderr, "settings catalogue: %s does not fit its row (%.*s)\n", what,
                 static_cast<int>(key.size()), key.data());
    std::abort();
  }
  // Loses nothing, as the value has just been shown to fit T.
  return static_cast<T>(value);
}

}  // namespace

// Sets the section for the rows added after it, so it has to be called before them. Naming a
// section again later goes back to its first number and keeps no second copy of the text.
void Builder::Section(std::string_view name) {
  if (store_ == nullptr) {
    // Counting: the first appearance of a name adds it to the text.
    for (const std::string& s : countedSections_) {
      // A name met before adds no bytes, matching the second pass, which keeps each name once.
      if (s == name) return;
    }
    countedSections_.emplace_back(name);
    textBytes_ += name.size();
    return;
  }
  std::vector<std::string_view>& sections = store_->sections;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (sections[i] == name) {
      section_ = static_cast<std::uint8_t>(i);
      return;
    }
  }
  // The new entry's number is the list's size before it is added, so at most 256 sections fit
  // (0-255).
  section_ = Fitted<std::uint8_t>(sections.size(), name, "the section number");
  const std::uint32_t at = Keep(name);
  // This view points into the text store itself. The store must already have room for all the
  // text, because an append that moved its buffer would leave the view dangling.
  sections.emplace_back(store_->text.data() + at, name.size());
}

Builder::Row Builder::Int(std::string_view key, int def, SettingDef::IntPlace ref, int index) {
  // The accessor is stored under one common function pointer type. It must be cast back to the
  // type it came from before it is called, and the row's type is what tells which one that is.
  SettingDef& d = Add(key, SettingType::Int, index, reinterpret_cast<SettingDef::AnyPlace>(ref));
  d.intDefault = def;
  return Row(*this, d);
}

Builder::Row Builder::Reset(std::string_view key, int def, SettingDef::IntPlace ref) {
  SettingDef& d = Add(key, SettingType::Reset, 0, reinterpret_cast<SettingDef::AnyPlace>(ref));
  d.intDefault = def;
  return Row(*this, d);
}

Builder::Row Builder::Text(std::string_view key, std::string_view def, SettingDef::TextPlace ref,
                           int index) {
  return Row(*this, Add(key, SettingType::Text, index, def, reinterpret_cast<SettingDef::AnyPlace>(ref)));
}

Builder::Row Builder::Number(std::string_view key, std::string_view def, SettingDef::NumberPlace ref,
                             int index) {
  return Row(*this, Add(key, SettingType::Number, index, def, reinterpret_cast<SettingDef::AnyPlace>(ref)));
}

Builder::Row Builder::Colour(std::string_view key, ColorRef def, SettingDef::ColourPlace ref) {
  SettingDef& d = Add(key, SettingType::Colour, 0, reinterpret_cast<SettingDef::AnyPlace>(ref));
  // The colour's 32 bits share the int default field; loading casts them back to ColorRef.
  d.intDefault = static_cast<int>(def);
  return Row(*this, d);
}

Builder::Row Builder::Binary(std::string_view key, SettingDef::BinaryPatch apply) {
  // For this type the place holds a function that patches the settings, not one that returns a
  // reference.
  return Row(*this, Add(key, SettingType::Binary, 0, reinterpret_cast<SettingDef::AnyPlace>(apply)));
}

// Both passes run through here, so the rows and bytes counted are those later written. The
// returned reference points into the row list, or to the one scratch row while counting, which the
// next Add overwrites.
SettingDef& Builder::Add(std::string_view key, SettingType type, int index, SettingDef::AnyPlace place) {
  // Row numbers are 16 bits in the lookup index.
  rowCount_ = Fitted<std::uint16_t>(rowCount_ + 1, key, "the number of rows");
  textBytes_ += key.size();
  SettingDef& d = store_ == nullptr ? (scratch_ = SettingDef()) : store_->rows.emplace_back();
  d.type = type;
  d.index = Fitted<std::uint16_t>(index, key, "the index");
  d.place_ = place;
  d.keyLength_ = Fitted<std::uint8_t>(key.size(), key, "the length");
  d.keyAt_ = Keep(key);
  d.section_ = section_;
  return d;
}

SettingDef& Builder::Add(std::string_view key, SettingType type, int index, std::string_view textDefault,
                         SettingDef::AnyPlace place) {
  // The key's text goes in first and the default's right behind it, each found again by its offset
  // and length.
  SettingDef& d = Add(key, type, index, place);
  textBytes_ += textDefault.size();
  d.defaultLength_ = Fitted<std::uint16_t>(textDefault.size(), key, "the default's length");
  d.defaultAt_ = Keep(textDefault);
  return d;
}

std::uint32_t Builder::Keep(std::string_view text) {
  // Nothing is stored while counting, so the offset 0 given then is a placeholder.
  if (store_ == nullptr) return 0;
  std::string& store = store_->text;
  const std::uint32_t at = Fitted<std::uint32_t>(store.size(), text, "the place of the text");
  store.append(text);
  return at;
}

void Builder::SetMaxBytes(SettingDef& d, std::size_t bytes) {
  // 0 means no limit, and 65535 is the longest limit that fits.
  d.maxBytes = Fitted<std::uint16_t>(bytes, "", "a longest text");
}

void Builder::SetReadIf(SettingDef& d, SettingDef::ReadCondition fn) {
  // Works on a copy because rows with equal hooks share one entry; changing it in place would
  // alter the other rows too. A new row has hooks number 0, so the list needs its first entry
  // before this runs.
  SettingHooks hooks = store_ == nullptr ? SettingHooks() : store_->hooks[d.hooks_];
  hooks.readIf = fn;
  d.hooks_ = HooksIndex(hooks);
}

void Builder::SetDefaultFn(SettingDef& d, SettingDef::DefaultMaker fn) {
  // Starting from the row's present hooks keeps a read condition set earlier, so the two setters
  // can be called in either order.
  SettingHooks hooks = store_ == nullptr ? SettingHooks() : store_->hooks[d.hooks_];
  hooks.defaultFn = fn;
  d.hooks_ = HooksIndex(hooks);
}

std::uint8_t Builder::HooksIndex(const SettingHooks& hooks) {
  if (store_ == nullptr) return 0;
  std::vector<SettingHooks>& list = store_->hooks;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Equal pairs share a number, so the 8-bit limit counts different combinations and not rows.
    if (list[i] == hooks) return static_cast<std::uint8_t>(i);
  }
  list.push_back(hooks);
  return Fitted<std::uint8_t>(list.size() - 1, "", "the number of read conditions and computed defaults");
}

}  // namespace qbx::settings_rows
