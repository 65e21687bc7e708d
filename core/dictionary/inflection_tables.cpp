/*
 * Sets up the two Dutch morphology tables from the module's own resources and answers reads of
 * them. The inflection table is pointed at where it lies in the resource bytes, with its record
 * and ending counts cut to what those bytes hold, and every read checks against those counts. The
 * particle table is copied into an object kept by a function-local owner. The particle searches
 * find candidates through the sort index, binary search on the first character, then a scan. Each
 * word's answer is packed into one hit of the table's memo, so FindParticlePrefix and
 * StripParticlePrefix see the same answer for the same word.
 */
#include "core/dictionary/inflection_tables.h"

#include <algorithm>
#include <cstring>

#include "platform/module_path.h"
#include "platform/resources.h"

namespace zr {

MorphologyTablesState MorphologyTables;

namespace {

// The resource of the module this code is linked into: libzeroruv.so, or the
// program that links the core statically.
const void* OwnResource(std::uint16_t name, std::size_t& size) {
  const platform::HMODULE module = platform::ThisModule();
  const platform::HRSRC resource = platform::FindResource(module, name, platform::RT_RCDATA);
  // The size is taken before the data is locked; both callers treat a null result as a missing
  // resource.
  size = platform::SizeofResource(module, resource);
  return platform::LockResource(platform::LoadResource(module, resource));
}

// Cleared before every load, so a failed load leaves the table missing rather than pointing at
// bytes from an earlier load.
void ClearInflectionTable() {
  MorphologyTables.InflectionTable = nullptr;
  MorphologyTables.InflectionEndings = nullptr;
  MorphologyTables.InflectionRecords = 0;
  MorphologyTables.InflectionEndingsPresent = 0;
}

// The first sort position whose slot does not begin with a character below c.
long FirstPositionFor(const TParticleTable& table, std::uint8_t c) {
  // A lower-bound binary search over sort positions 1..254: with low 1 and high 254 the first
  // middle is 127, and if that slot's first character is below c the search goes on in 128..254.
  // The result never exceeds 254, so the caller still checks that the character matches.
  long low = 1;
  long high = kParticleSlotCount;
  while (low < high) {
    const long middle = (low + high) / 2;
    if (table.SlotFirstChar(table.SlotAtPosition(middle)) < c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return high;
}

// A particle only counts when it is shorter than the word: a word that is
// nothing but a particle has no particle to remove.
bool IsShorterThanWord(const TParticleTable& table, long slot, const ShortString<40>& word) {
  return !table.IsEmptySlot(slot) && table.SlotText(slot).size() < word.Length();
}

bool BeginsWord(const TParticleTable& table, long slot, const ShortString<40>& word) {
  return IsShorterThanWord(table, slot, word) && word.StartsWith(table.SlotText(slot));
}

std::unique_ptr<TParticleTable>& ParticleTableStorage() {
  static std::unique_ptr<TParticleTable> storage;
  return storage;
}

}  // namespace

bool TParticleTable::IsEmptySlot(long slot) const {
  if (slot < 1 || slot > kParticleSlotCount) return true;
  const auto& bytes = ParticleSlots[slot];
  if (bytes[0] == 0xFF && bytes[1] == 0xFF) return true;
  // A length of 0, or one above 11, would describe text the 12-byte slot cannot hold, so the slot
  // counts as empty.
  return bytes[0] == 0 || bytes[0] > kParticleTextLength;
}

std::string_view TParticleTable::SlotText(long slot) const {
  if (IsEmptySlot(slot)) return std::string_view("", 0);
  const auto& bytes = ParticleSlots[slot];
  // The text starts after the length byte.
  return std::string_view(reinterpret_cast<const char*>(bytes.data() + 1), bytes[0]);
}

std::uint8_t TParticleTable::SlotFirstChar(long slot) const {
  // Empty slots report FF, which compares at or above every character, so the binary search treats
  // them as last.
  return IsEmptySlot(slot) ? 0xFF : ParticleSlots[slot][1];
}

long TParticleTable::SlotAtPosition(long position) const {
  if (position < 1 || position > kParticleSlotCount) return 0;
  const long slot = ParticleSortIndex[position];
  // An index byte of 0 or above 254 yields slot 0, which IsEmptySlot treats as empty.
  return slot >= 1 && slot <= kParticleSlotCount ? slot : 0;
}

void InitMorphologyTables() {
  LoadInflectionTable();
  ParticleTable = LoadParticleTable();
}

bool LoadInflectionTable() {
  std::size_t size = 0;
  const void* data = OwnResource(kInflectionTableResource, size);
  return LoadInflectionTable(data, size);
}

bool LoadInflectionTable(const void* data, std::size_t size) {
  ClearInflectionTable();
  if (data == nullptr || size < 2) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  // The first two bytes are the size of the record area, low byte first: 0A 05 gives 1,290 bytes,
  // which is 215 records.
  const std::size_t area = static_cast<std::size_t>(bytes[0]) | static_cast<std::size_t>(bytes[1]) << 8;
  // Compared against size - 2 (size is at least 2 here), so the record area can never run past the
  // end of the data.
  if (area > size - 2) return false;
  MorphologyTables.InflectionTable = bytes + 2;
  MorphologyTables.InflectionRecords =
      static_cast<int>(std::min<std::size_t>(area / kInflectionRecordSize, kInflectionRecordCount));
  // The endings follow the record area directly; 700 remaining bytes give 100 endings of 7 bytes
  // each, capped at 105.
  MorphologyTables.InflectionEndings = bytes + 2 + area;
  MorphologyTables.InflectionEndingsPresent =
      static_cast<int>(std::min<std::size_t>((size - 2 - area) / kInflectionEndingSize, kInflectionEndingCount));
  return true;
}

TParticleTable* LoadParticleTable() {
  std::size_t size = 0;
  const void* data = OwnResource(kParticleTableResource, size);
  ParticleTableStorage() = MakeParticleTable(data, size);
  return ParticleTableStorage().get();
}

std::unique_ptr<TParticleTable> MakeParticleTable(const void* data, std::size_t size) {
  auto table = std::make_unique<TParticleTable>();
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  // Only a resource holding all 3,302 bytes is copied. Otherwise every slot gets the FF FF mark
  // and the sort index becomes the identity, so every search finds nothing.
  const bool whole = bytes != nullptr && size >= kParticleTableSize;
  for (long slot = 1; slot <= kParticleSlotCount; ++slot) {
    auto& target = table->ParticleSlots[slot];
    if (whole) {
      // Slot n is read from offset (n - 1) * 12.
      std::memcpy(target.data(), bytes + (slot - 1) * kParticleSlotSize, kParticleSlotSize);
    } else {
      target.fill(0);
      target[0] = 0xFF;
      target[1] = 0xFF;
    }
  }
  for (long position = 1; position <= kParticleSlotCount; ++position) {
    table->ParticleSortIndex[position] =
        whole ? bytes[kParticleSlotCount * kParticleSlotSize + position - 1] : static_cast<std::uint8_t>(position);
  }
  return table;
}

std::uint8_t InflectionReplacedCount(long record) {
  if (InflectionTable == nullptr || record < 1 || record > MorphologyTables.InflectionRecords) return 0;
  // Byte 0 of a record is the count of replaced characters; bytes 1..5 hold the ending numbers of
  // forms 1..5.
  return InflectionTable[(record - 1) * kInflectionRecordSize];
}

std::uint8_t InflectionEndingNumber(long record, long form) {
  if (InflectionTable == nullptr || record < 1 || record > MorphologyTables.InflectionRecords) return 0;
  if (form < 1 || form > kInflectionFormCount) return 0;
  return InflectionTable[(record - 1) * kInflectionRecordSize + form];
}

InflectionEndingText InflectionEnding(long number) { return InflectionEndingText(InflectionEndingView(number)); }

std::string_view InflectionEndingView(long number) {
  if (InflectionEndings == nullptr || number < 1 || number > MorphologyTables.InflectionEndingsPresent) return {};
  const std::uint8_t* p = InflectionEndings + (number - 1) * kInflectionEndingSize;
  // The length byte is capped at 6, so a bad length cannot read into the next ending.
  return {reinterpret_cast<const char*>(p + 1), std::min<std::size_t>(p[0], InflectionEndingText::kCapacity)};
}

bool DecodeEntryCode2(const ShortString<2>& entryCode2, unsigned& position, unsigned& record) {
  if (entryCode2.Length() != 2) return false;
  // The raw character codes are the numbers themselves.
  position = entryCode2.Byte(1);
  record = entryCode2.Byte(2);
  return true;
}

bool StemChange(std::string_view text, unsigned position, unsigned record, int form, Str255& result,
                std::size_t maxEndingLength) {
  // An empty view with no data is replaced by an empty literal before it is copied.
  if (text.data() == nullptr) text = std::string_view("", 0);  // copying from no storage at all is undefined
  result = text;
  const std::size_t count = InflectionReplacedCount(record);
  const long number = InflectionEndingNumber(record, form);
  // A record that replaces nothing is an unused one; an ending number the
  // table does not hold, or a position outside the text, changes nothing.
  if (count == 0 || number == 0 || number > MorphologyTables.InflectionEndingsPresent) return false;
  if (position < 1 || position > text.size()) return false;
  const InflectionEndingText ending = InflectionEnding(number);
  // Example: text "abcdef", position 3, a count of 2 and ending "xy". The text before is "ab", the
  // rest starts at index 3 - 1 + 2 = 4, giving "ef", and the result is "abxyef".
  Str255 changed(text.substr(0, position - 1));
  changed.Append(ending.view().substr(0, maxEndingLength));
  const std::size_t rest = position - 1 + count;
  // When the replaced characters reach the end of the text, nothing follows the ending.
  if (rest < text.size()) changed.Append(text.substr(rest));
  result = changed;
  return true;
}

bool StemChange(std::string_view text, const ShortString<2>& entryCode2, int form, Str255& result,
                std::size_t maxEndingLength) {
  unsigned position = 0;
  unsigned record = 0;
  if (!DecodeEntryCode2(entryCode2, position, record)) {
    // The result stays the input text, as it does when StemChange itself declines.
    result = text.data() == nullptr ? std::string_view("", 0) : text;
    return false;
  }
  return StemChange(text, position, record, form, result, maxEndingLength);
}

ParticleText ParticleSlotText(long slot) {
  if (ParticleTable == nullptr) return ParticleText();
  return ParticleText(ParticleTable->SlotText(slot));
}

ParticleText ParticleWordOf(long slot) {
  ParticleText text = ParticleSlotText(slot);
  // Drops only one trailing blank.
  if (text.Last() == ' ') text.SetLength(text.Length() - 1);
  return text;
}

namespace {

// The particle that begins the word (the first in sort order that is shorter
// than it) and the one its removal takes; First 0 when none begins it.
TParticleTable::PrefixFound SearchParticlePrefix(const TParticleTable& table, const ShortString<40>& word) {
  TParticleTable::PrefixFound found;
  const std::uint8_t first = word.Byte(1);
  // Starts at the first sort position whose first character is not below the word's, and stops as
  // soon as the first character differs.
  for (long position = FirstPositionFor(table, first);
       position <= kParticleSlotCount && table.SlotFirstChar(table.SlotAtPosition(position)) == first; ++position) {
    const long slot = table.SlotAtPosition(position);
    // Skips empty slots, particles as long as the word or longer, and particles the word does not
    // start with.
    if (!BeginsWord(table, slot, word)) continue;
    found.First = static_cast<std::uint8_t>(slot);
    found.Removed = found.First;

    // A longer particle that begins the word as well sorts after this one,
    // past the particles that the word's beginning sorts after ("aaneen"
    // after "aan" for "aaneenschakelen"); it takes the place of the shorter.
    const std::string_view text = word.view();
    long next = position + 1;
    auto sameStartAndShorter = [&](long p) {
      const long s = table.SlotAtPosition(p);
      return table.SlotFirstChar(s) == first && IsShorterThanWord(table, s, word);
    };
    // Steps past later particles with the same first character that sort before the word's
    // beginning of equal length. For "aaneenschakelen", a particle such as "aanbod" is passed
    // ("aanee" sorts after "aanbo"), and the scan stops at "aaneen", which compares equal.
    while (next < kParticleSlotCount && sameStartAndShorter(next)) {
      const std::string_view later = table.SlotText(table.SlotAtPosition(next));
      if (CompareViews(text.substr(0, later.size()), later) <= 0) break;
      ++next;
    }
    // Only the particle at which the scan stopped is tried as the longer one.
    if (next < kParticleSlotCount && sameStartAndShorter(next)) {
      const long longer = table.SlotAtPosition(next);
      if (text.starts_with(table.SlotText(longer))) found.Removed = static_cast<std::uint8_t>(longer);
    }

    const std::size_t length = table.SlotText(found.Removed).size();
    found.Length = static_cast<std::uint8_t>(length);
    // "zu" is looked for at the two characters right after the particle that is removed.
    found.Zu = word.Copy(length + 1, 2) == "zu";
    // Only the first particle that begins the word is used.
    break;
  }
  return found;
}

std::uint32_t PackPrefixFound(const TParticleTable::PrefixFound& found) {
  // First in bits 0-7, Removed in bits 8-15, Length in bits 16-23, Zu in bit 24.
  return found.First | (std::uint32_t{found.Removed} << 8) | (std::uint32_t{found.Length} << 16) |
         (std::uint32_t{found.Zu} << 24);
}

TParticleTable::PrefixFound UnpackPrefixFound(std::uint32_t packed) {
  TParticleTable::PrefixFound found;
  found.First = static_cast<std::uint8_t>(packed);
  found.Removed = static_cast<std::uint8_t>(packed >> 8);
  found.Length = static_cast<std::uint8_t>(packed >> 16);
  found.Zu = (packed >> 24) != 0;
  return found;
}

// The search's answer for the word, worked out once per word.
TParticleTable::PrefixFound ParticlePrefixOf(const TParticleTable& table, const ShortString<40>& word) {
  TStemCache& memo = table.PrefixMemo;
  std::size_t count = 0;
  const std::uint32_t* known = memo.Find(word.view(), count);
  // Words inserted here always carry exactly one hit.
  if (known != nullptr && count == 1) return UnpackPrefixFound(*known);
  const TParticleTable::PrefixFound found = SearchParticlePrefix(table, word);
  // When the memo is full it is emptied whole, which keeps it to at most kParticleMemoWords words.
  if (memo.Size() >= kParticleMemoWords) memo.Clear();
  const std::uint32_t packed = PackPrefixFound(found);
  memo.Insert(word.view(), std::span<const std::uint32_t>(&packed, 1));
  return found;
}

}  // namespace

std::uint8_t FindParticlePrefix(const TParticleTable* table, ParticleSearch& search) {
  // A set flag means the word already lost its particle; the memo only ever holds words with none
  // removed.
  if (table == nullptr || search.Word.Empty() || search.ParticleFlag != 0) return 0;
  const TParticleTable::PrefixFound found = ParticlePrefixOf(*table, search.Word);
  if (found.First == 0) return 0;
  // Reports the first particle, not the longer one that the removal would take.
  search.ParticleNumber = found.First;
  return search.ParticleNumber;
}

std::uint8_t FindParticlePrefix(ParticleSearch& search) { return FindParticlePrefix(ParticleTable, search); }

void StripParticlePrefix(const TParticleTable* table, ParticleSearch& search) {
  if (table == nullptr || search.Word.Empty() || search.ParticleFlag != 0) return;
  const TParticleTable::PrefixFound found = ParticlePrefixOf(*table, search.Word);
  if (found.First == 0) return;
  search.ParticleFlag = 1;
  // Stores the particle actually taken, which may be the longer one.
  search.ParticleNumber = found.Removed;
  if (found.Zu) {
    // Removes the particle and the two characters of "zu": with "aan" (length 3), "aanzuzetten"
    // loses 5 characters and becomes "zetten".
    search.Word.Delete(1, found.Length + 2);
    search.ZuFlag = 1;
  } else {
    search.Word.Delete(1, found.Length);
  }
}

void StripParticlePrefix(ParticleSearch& search) { StripParticlePrefix(ParticleTable, search); }

}  // namespace zr
