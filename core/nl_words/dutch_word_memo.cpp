#include "core/nl_words/dutch_word_memo.h"

#include <algorithm>
#include <cstddef>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/large_pages.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/dictionary_set.h"
#include "core/model/whole_texts.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

// A reading is kept as the bytes of its own fields (Source to PartsAllocated,
// which come before its parts in the structure), then its used parts.
static_assert(std::is_standard_layout_v<TReading>);
static_assert(offsetof(TReading, PartsAllocated) < offsetof(TReading, Parts));
constexpr std::size_t kReadingHeadBytes = offsetof(TReading, Parts);

// What a kept analysis holds besides its readings and articles.
struct KeptHeader {
  std::int16_t Source = 0;
  std::uint16_t Built = 0;
  // The place of CurrentReading in the chain; -1 when it was elsewhere.
  std::int32_t Current = -1;
  std::uint32_t Readings = 0;
  // Compound elements the analysis stored as words of the sentence before
  // the token's own readings.
  std::uint32_t StoredWords = 0;
  // The first element was compared with the word before (its form follows
  // the header): 1, else 0.
  std::uint32_t ElementCompared = 0;
};

// A stored element's slot; its readings follow.
struct KeptWord {
  std::uint32_t Readings = 0;
  std::int16_t ReadingCount = 0;
  std::uint8_t Decoration = 0;
  std::uint8_t Unused = 0;  // no padding: every byte kept is set
};

// An article's header codes and entry count; its entries 1..Stored follow
// (at least the first, which the analysis reads even of an empty article).
struct KeptArticle {
  CheckedArray<std::uint8_t, 1, 3> HeaderCodes;
  std::uint8_t EntryCount = 0;
  std::uint8_t Stored = 0;
};

// A kept analysis is a run of bytes: its key, then the structures above,
// the used parts of each reading and the used entries of the two articles,
// each written with its runs of zero words (of eight bytes) shortened to one
// byte. Most of a reading's or a part's room is unused string space, so a
// word takes a few hundred bytes instead of several kilobytes in separately
// allocated tables, and the memo allocates nothing per word.
//
// A control byte c < 0x80 is followed by c + 1 words as they are; c >= 0x80
// stands for (c & 0x7F) + 1 zero words. The bytes after the last whole word
// follow as they are.
// The analysis being written, grown without clearing the room it adds.
class Output {
 public:
  // Room for n more bytes; Commit says how many were written.
  std::uint8_t* Room(std::size_t n) {
    if (size_ + n > capacity_) {
      const std::size_t capacity = std::max(2 * capacity_, size_ + n);
      auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
      if (size_ != 0) std::memcpy(bytes.get(), bytes_.get(), size_);
      bytes_ = std::move(bytes);
      capacity_ = capacity;
    }
    return bytes_.get() + size_;
  }
  void Commit(const std::uint8_t* end) { size_ = static_cast<std::size_t>(end - bytes_.get()); }
  void Append(const void* data, std::size_t n) {
    std::uint8_t* at = Room(n);
    if (n != 0) std::memcpy(at, data, n);
    size_ += n;
  }
  void Clear() { size_ = 0; }
  const std::uint8_t* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

void PutBytes(Output& out, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  const std::size_t words = size / 8;
  // At most one control byte a word.
  std::uint8_t* o = out.Room(size + words);
  auto word = [p](std::size_t w) {
    std::uint64_t v;
    std::memcpy(&v, p + 8 * w, 8);
    return v;
  };
  std::size_t i = 0;
  while (i < words) {
    std::size_t j = i + 1;
    const bool zero = word(i) == 0;
    while (j < words && j - i < 128 && (word(j) == 0) == zero) ++j;
    *o++ = static_cast<std::uint8_t>((zero ? 0x80 : 0) | (j - i - 1));
    if (!zero) {
      std::memcpy(o, p + 8 * i, 8 * (j - i));
      o += 8 * (j - i);
    }
    i = j;
  }
  std::memcpy(o, p + 8 * words, size - 8 * words);
  out.Commit(o + (size - 8 * words));
}

// Fills size bytes of data, which the caller has set to zeros: only the
// words written out are copied (runs are short: word by word, not through
// memcpy's call).
const std::uint8_t* GetBytes(const std::uint8_t* in, void* data, std::size_t size) {
  auto* p = static_cast<std::uint8_t*>(data);
  const std::size_t words = size / 8;
  std::size_t i = 0;
  while (i < words) {
    const std::uint8_t c = *in++;
    const std::size_t end = i + (c & 0x7Fu) + 1;
    if ((c & 0x80u) != 0) {
      i = end;
      continue;
    }
    for (; i < end; ++i, in += 8) std::memcpy(p + 8 * i, in, 8);
  }
  std::memcpy(p + 8 * words, in, size - 8 * words);
  return in + (size - 8 * words);
}

// Records of one kind in an analysis (its readings, their parts, an
// article's entries) are much alike: each is written as its difference
// (exclusive or) from the one written before it, the first from zeros, so
// that what they share packs as zero words. The memo's pages are fresh
// memory, which costs far more than the few instructions this takes.
constexpr std::size_t kLargestRecord = 256;

// The bytes of the record written (or read) before, of one kind.
template <std::size_t N>
using RecordBefore = std::array<std::uint8_t, N>;

void XorBytes(void* data, const std::uint8_t* before, std::size_t size) {
  auto* p = static_cast<std::uint8_t*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, p + i, 8);
    std::memcpy(&b, before + i, 8);
    a ^= b;
    std::memcpy(p + i, &a, 8);
  }
  for (; i < size; ++i) p[i] ^= before[i];
}

template <std::size_t N>
void PutAfter(Output& out, const void* data, RecordBefore<N>& before) {
  static_assert(N <= kLargestRecord);
  std::array<std::uint8_t, N> difference;
  std::memcpy(difference.data(), data, N);
  XorBytes(difference.data(), before.data(), N);
  std::memcpy(before.data(), data, N);
  PutBytes(out, difference.data(), N);
}

// Zeros: what the first record of a kind is written after.
constexpr std::array<std::uint8_t, kLargestRecord> kNoRecordBefore{};

// Fills all N bytes of data from the record read before it of its kind
// (kNoRecordBefore.data() for the first), in one pass: a run of zero words
// is that record's words, a word written out is exclusive-ored with its
// word. The records read stay where they are while the rest is read, so
// they are read where they lie rather than copied aside.
template <std::size_t N>
const std::uint8_t* GetAfter(const std::uint8_t* in, void* data, const void* before) {
  static_assert(N <= kLargestRecord);
  auto* p = static_cast<std::uint8_t*>(data);
  const auto* b = static_cast<const std::uint8_t*>(before);
  constexpr std::size_t words = N / 8;
  std::size_t i = 0;
  while (i < words) {
    const std::uint8_t c = *in++;
    const std::size_t end = i + (c & 0x7Fu) + 1;
    if ((c & 0x80u) != 0) {
      for (; i < end; ++i) std::memcpy(p + 8 * i, b + 8 * i, 8);
      continue;
    }
    for (; i < end; ++i, in += 8) {
      std::uint64_t v;
      std::uint64_t w;
      std::memcpy(&v, b + 8 * i, 8);
      std::memcpy(&w, in, 8);
      v ^= w;
      std::memcpy(p + 8 * i, &v, 8);
    }
  }
  for (std::size_t k = 8 * words; k < N; ++k) p[k] = static_cast<std::uint8_t>(*in++ ^ b[k]);
  return in;
}

template <typename T>
void Put(Output& out, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  PutBytes(out, &value, sizeof(T));
}

template <typename T>
const std::uint8_t* Get(const std::uint8_t* in, T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(static_cast<void*>(&value), 0, sizeof(T));
  return GetBytes(in, &value, sizeof(T));
}

void PutText(Output& out, std::string_view text) {
  const auto n = static_cast<std::uint8_t>(text.size());
  out.Append(&n, 1);
  out.Append(text.data(), n);
}

std::string_view GetText(const std::uint8_t*& in) {
  const std::size_t n = *in++;
  const std::string_view text(reinterpret_cast<const char*>(in), n);
  in += n;
  return text;
}

// The entries of an article the memo keeps: 1..EntryCount, at least the
// first.
int StoredEntries(const TArticle& article) { return std::clamp<int>(article.EntryCount, 1, kMaxArticleEntries); }

void PutArticle(Output& out, const TArticle& article) {
  KeptArticle kept{};
  kept.HeaderCodes = article.HeaderCodes;
  kept.EntryCount = article.EntryCount;
  kept.Stored = static_cast<std::uint8_t>(StoredEntries(article));
  Put(out, kept);
  RecordBefore<sizeof(TArticleEntry)> before{};
  for (int i = 1; i <= kept.Stored; ++i) PutAfter(out, &article.Entries[i], before);
}

// Entries past the stored ones keep what the article held: they are what
// any earlier unpacking left there, as after a lookup.
const std::uint8_t* GetArticle(const std::uint8_t* in, TArticle& article) {
  KeptArticle kept;
  in = Get(in, kept);
  article.HeaderCodes = kept.HeaderCodes;
  article.EntryCount = kept.EntryCount;
  const void* before = kNoRecordBefore.data();
  for (int i = 1; i <= kept.Stored; ++i) {
    in = GetAfter<sizeof(TArticleEntry)>(in, &article.Entries[i], before);
    before = &article.Entries[i];
  }
  return in;
}

// A key is the dictionary, the decoration and what the analysis reads of
// the sentence so far (see the header), then the token. The key of a word
// whose expressions were searched has the dictionary's high bit set and
// goes on with the group's number of tokens, the token's length and text,
// then the length and text of each further token read: keys are kept with
// a length byte, so one of more than 255 bytes is not kept.
constexpr std::size_t kKeyRoom = 255;
constexpr std::size_t kKeyHeadBytes = 5;
using KeyHeadBytes = std::array<char, kKeyHeadBytes>;

constexpr std::uint32_t kHashBasis = 2166136261u;
constexpr std::uint32_t HashByte(std::uint32_t hash, char c) {
  return (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
}

// The hash of a key's head alone (FNV-1a of its bytes).
std::uint32_t HeadHash(const KeyHeadBytes& head) {
  std::uint32_t hash = kHashBasis;
  for (char c : head) hash = HashByte(hash, c);
  return hash;
}

// The head (KeyHead) and the rest of a key are hashed apart and the two
// hashes joined: a lookup tries the same rest after up to four heads, and
// hashes the rest once and each head once.
constexpr std::uint32_t JoinHashes(std::uint32_t rest, std::uint32_t head) { return rest ^ (head * 0x9E3779B1u); }

struct Key {
  // Only the first Size bytes are ever read: the rest is left as it is.
  std::array<char, kKeyRoom> Bytes;
  std::size_t Size = kKeyHeadBytes;
  // FNV-1a of the bytes after the head (keys are short).
  std::uint32_t RestHash = kHashBasis;
  std::string_view view() const { return {Bytes.data(), Size}; }
  // The hash of the whole key.
  std::uint32_t Hash() const {
    KeyHeadBytes head;
    std::memcpy(head.data(), Bytes.data(), kKeyHeadBytes);
    return JoinHashes(RestHash, HeadHash(head));
  }
  void Start(const KeyHeadBytes& head) {
    Size = kKeyHeadBytes;
    RestHash = kHashBasis;
    SetHead(head);
  }
  void SetHead(const KeyHeadBytes& head) { std::memcpy(Bytes.data(), head.data(), kKeyHeadBytes); }
  // False, and nothing added, when the bytes do not fit.
  bool Append(std::string_view bytes) {
    if (bytes.size() > kKeyRoom - Size) return false;
    std::memcpy(Bytes.data() + Size, bytes.data(), bytes.size());
    Size += bytes.size();
    for (char c : bytes) RestHash = HashByte(RestHash, c);
    return true;
  }
  bool AppendByte(std::uint8_t b) { return Append(std::string_view(reinterpret_cast<const char*>(&b), 1)); }
  bool AppendCounted(std::string_view text) {
    return text.size() <= 0xFF && Size + 1 + text.size() <= kKeyRoom &&
           AppendByte(static_cast<std::uint8_t>(text.size())) && Append(text);
  }
};

// Kept analyses live in blocks of bytes that never move; a full memo starts
// again in the blocks it already has.
constexpr std::size_t kBlockBytes = std::size_t{1} << 18;

// An analysis replayed again and again (the articles and prepositions, the
// frequent verbs) is kept a second time, unpacked: the replay then copies
// its readings, parts and article entries whole instead of unpacking them
// word by word. The first replay of a kept analysis unpacks it into the
// slot its address picks (an analysis of another address there gives way);
// only analyses that stored no compound elements and compared none with the
// word before are unpacked (the rest always unpack from their bytes). Each
// slot keeps the room of the largest analysis it held: kUnpackedSlots slots
// of at most kUnpackedReadings readings, kUnpackedParts parts and two
// articles' entries, about 6 MB at the very most (about 1.4 MB after the
// Debian Administrator's Handbook).
constexpr std::size_t kUnpackedSlots = 1024;
constexpr std::size_t kUnpackedReadings = 8;
constexpr std::size_t kUnpackedParts = 16;

struct UnpackedReading {
  std::array<std::uint8_t, kReadingHeadBytes> Head;
  std::uint8_t Parts = 0;
  // Index into Unpacked::WholeTexts, or -1.
  std::int16_t WholeText = -1;
};

// An article's header codes and entry count; its stored entries are in
// Unpacked::Entries.
struct UnpackedArticle {
  CheckedArray<std::uint8_t, 1, 3> HeaderCodes;
  std::uint8_t EntryCount = 0;
  std::uint8_t Stored = 0;
};

struct Unpacked {
  // The kept analysis it holds (its first byte), in the memo's Epoch.
  const std::uint8_t* Kept = nullptr;
  std::uint32_t Epoch = 0;
  // False until a replay of that kept analysis has unpacked it.
  bool Filled = false;
  std::int16_t Source = 0;
  std::uint16_t Built = 0;
  std::int32_t Current = -1;
  std::string Expression;
  std::vector<UnpackedReading> Readings;
  std::vector<TTranslationPart> Parts;
  std::vector<std::string> WholeTexts;
  // The head article's entries, then the member article's.
  std::array<UnpackedArticle, 2> Articles;
  std::vector<TArticleEntry> Entries;
};

// Blocks after the first are cut from runs of large pages (a block a fresh
// page fault otherwise every 4 KB); where the system maps no run, each is
// allocated.
constexpr std::size_t kBlocksInRun = kLargePageRunBytes / kBlockBytes;
static_assert(kBlocksInRun * kBlockBytes == kLargePageRunBytes);

struct Memo {
  std::vector<std::uint8_t*> Blocks;
  std::vector<LargePageRun> Runs;
  std::uint8_t* NextInRun = nullptr;
  std::size_t LeftInRun = 0;
  std::vector<std::unique_ptr<std::uint8_t[]>> AllocatedBlocks;
  std::size_t BlockInUse = 0;  // index into Blocks
  std::size_t UsedInBlock = 0;
  std::size_t Bytes = 0;       // of the analyses kept since the memo started again
  // Open addressing: each slot the start of a kept analysis (its key first)
  // or null, with the key's hash; at most half the slots are used. Made at
  // the first lookup (MakeIndex), not when the library is loaded: a process
  // that translates no Dutch never clears their 192 KB.
  std::vector<const std::uint8_t*, LargePageAllocator<const std::uint8_t*>> Slots;
  std::vector<std::uint32_t> Hashes;
  std::size_t Words = 0;
  std::uint32_t Generation = 0;
  // The analysis running now: its key (none when it is not to be kept) and
  // what it must leave unchanged to be kept.
  bool Pending = false;
  Key PendingKey;
  // The word's group, for the key of an analysis that read it.
  const TokenGroup* PendingTokens = nullptr;
  std::int16_t PendingCount = 0;
  std::int16_t WordsAtStart = 0;
  std::uint8_t DecorationAtStart = 0;
  // The analysis being written, before it is copied into a block, and a
  // reading whose unused string room is all zeros.
  Output Scratch;
  TReading Head;
  // The unpacked analyses (made at the first lookup, as the index) and the
  // count of times the memo started again, which tells a slot of an earlier
  // start (its bytes since overwritten) from one of this.
  std::vector<Unpacked> UnpackedSlots;
  std::uint32_t Epoch = 1;

  [[gnu::noinline, gnu::cold]] void MakeIndex() {
    Slots.assign(2 * kDutchAnalysisMemoWords, nullptr);
    Hashes.assign(2 * kDutchAnalysisMemoWords, 0);
    UnpackedSlots.resize(kUnpackedSlots);
  }

  void Clear() {
    ++Epoch;
    std::fill(Slots.begin(), Slots.end(), nullptr);
    Words = 0;
    Bytes = 0;
    BlockInUse = 0;
    UsedInBlock = 0;
  }

  Unpacked& UnpackedOf(const std::uint8_t* kept) {
    const auto bits = reinterpret_cast<std::uintptr_t>(kept);
    return UnpackedSlots[((bits >> 3) * 0x9E3779B1u >> 7) & (kUnpackedSlots - 1)];
  }

  std::size_t SlotOf(const Key& key, std::uint32_t hash) const {
    const std::size_t mask = Slots.size() - 1;
    std::size_t i = hash & mask;
    while (Slots[i] != nullptr) {
      if (Hashes[i] == hash && KeyAt(Slots[i]) == key.view()) break;
      i = (i + 1) & mask;
    }
    return i;
  }

  static std::string_view KeyAt(const std::uint8_t* at) { return {reinterpret_cast<const char*>(at + 1), *at}; }

  // One more block: the first from the heap (a short text keeps a few
  // hundred analyses, and a run would have the system clear a whole 2 MB for
  // them), then the next of the last run, or of a new run.
  [[gnu::noinline]] void AddBlock() {
    if (Blocks.empty()) {
      AllocatedBlocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockBytes));
      Blocks.push_back(AllocatedBlocks.back().get());
      return;
    }
    if (LeftInRun == 0) {
      LargePageRun run;
      if (run.Map()) {
        NextInRun = run.data();
        LeftInRun = kBlocksInRun;
        Runs.push_back(std::move(run));
      }
    }
    if (LeftInRun != 0) {
      Blocks.push_back(NextInRun);
      NextInRun += kBlockBytes;
      --LeftInRun;
      return;
    }
    AllocatedBlocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockBytes));
    Blocks.push_back(AllocatedBlocks.back().get());
  }

  // Room for n bytes that stay where they are until the memo starts again.
  std::uint8_t* Room(std::size_t n) {
    if (BlockInUse < Blocks.size() && UsedInBlock + n > kBlockBytes) {
      ++BlockInUse;
      UsedInBlock = 0;
    }
    if (BlockInUse == Blocks.size()) AddBlock();
    std::uint8_t* at = Blocks[BlockInUse] + UsedInBlock;
    UsedInBlock += n;
    Bytes += n;
    return at;
  }
};

static_assert((2 * kDutchAnalysisMemoWords & (2 * kDutchAnalysisMemoWords - 1)) == 0, "the slots are a power of two");

Memo TheMemo;

// What the analysis reads of the sentence so far: the decoration of the
// word before and its form when it is one the rules ask about.
char PreviousWordClass(std::int16_t words) {
  if (words == 0) return 0;
  const std::string_view previous = FormAt(words).view();
  static constexpr std::string_view kAsked[] = {"te", "het", "de", "een", "geen"};
  char kind = 1;
  for (std::string_view asked : kAsked) {
    ++kind;
    if (previous == asked) return kind;
  }
  return 1;
}

// The first bytes of a key: the dictionary (with the high bit for a key
// of tokens read), the decoration and the sentence so far, or 0x7F three
// times for an analysis that did not read the sentence (no sentence gives
// those bytes).
KeyHeadBytes KeyHead(bool groupKey, bool wordsBefore, std::int16_t words) {
  const auto dictionary = static_cast<char>(LookupDictionary | (groupKey ? 0x80 : 0));
  const auto decoration = static_cast<char>(WordAnalysis.TokenDecoration[1]);
  if (!wordsBefore) return {dictionary, decoration, 0x7F, 0x7F, 0x7F};
  return {dictionary, decoration,
          static_cast<char>(words == 0   ? 0
                            : words == 1 ? 1
                                         : 2),
          static_cast<char>(words > 0 && DecorationAt(words) == 0 ? 1 : 0), PreviousWordClass(words)};
}

void MakeKey(std::string_view token, bool wordsBefore, std::int16_t words, Key& key) {
  key.Start(KeyHead(false, wordsBefore, words));
  key.Append(token.substr(0, kKeyRoom - kKeyHeadBytes));
}

// The key of an analysis that read the group to depth `depth` (see
// DutchAnalysisGroupReads) up to its number of tokens; false when it does
// not fit. Depth 1 is the key after the first token, each further depth
// adds a token: the keys of every depth are made one after another.
bool StartGroupKey(std::int16_t count, const TokenGroup& tokens, bool wordsBefore, std::int16_t words, Key& key) {
  key.Start(KeyHead(true, wordsBefore, words));
  return key.AppendByte(static_cast<std::uint8_t>(count)) && key.AppendCounted(tokens[1].view());
}

bool MakeGroupKey(std::int16_t count, const TokenGroup& tokens, int depth, bool wordsBefore, std::int16_t words,
                  Key& key) {
  if (!StartGroupKey(count, tokens, wordsBefore, words, key)) return false;
  for (int p = 2; p <= depth; ++p) {
    if (!key.AppendCounted(tokens[p].view())) return false;
  }
  return true;
}

}  // namespace

DutchAnalysisGroupReads DutchGroupReads;

void NoteDutchElementAgainstWordBefore(std::string_view form, bool sameAsWordBefore) {
  DutchAnalysisGroupReads& g = DutchGroupReads;
  // The same form as the word before is rare and not kept, nor are two
  // different elements compared in one analysis.
  if (sameAsWordBefore || form.size() > g.ElementForm.kCapacity ||
      (g.ElementCompared && g.ElementForm.view() != form)) {
    g.Unkeyable = true;
    return;
  }
  g.ElementCompared = true;
  g.ElementForm.Assign(form);
}

namespace {

// The kept analysis of this word in these surroundings: the one that read
// nothing of the group, else one that read the group to some depth and
// whose tokens up to it are these; at each depth first the one that did not
// read the sentence, then the one kept after these words before it (an
// analysis reads the sentence or not by the token and the group alone, so
// at most one of the two is kept). Null when none is kept.
inline const std::uint8_t* FindKept(Memo& m, std::int16_t count, const TokenGroup& tokens) {
  // A head with its hash, made once for every rest tried after it.
  struct Head {
    KeyHeadBytes Bytes{};
    std::uint32_t Hash = 0;
    void Set(const KeyHeadBytes& bytes) {
      Bytes = bytes;
      Hash = HeadHash(bytes);
    }
    // The same head with the dictionary's high bit (a key of tokens read).
    Head OfGroup() const {
      Head group;
      KeyHeadBytes bytes = Bytes;
      bytes[0] = static_cast<char>(bytes[0] | 0x80);
      group.Set(bytes);
      return group;
    }
  };
  Key key;
  Head any;
  any.Set(KeyHead(false, false, WordCount));
  // The heads after these words before, made when a lookup first needs
  // them (most words are found after the first head).
  Head here;
  Head groupHere;
  bool hereMade = false;
  auto probe = [&m, &key](const Head& head) {
    key.SetHead(head.Bytes);
    return m.Slots[m.SlotOf(key, JoinHashes(key.RestHash, head.Hash))];
  };
  // The kept one of the key's rest after either head.
  auto find = [&](const Head& first, bool group) {
    const std::uint8_t* in = probe(first);
    if (in != nullptr) return in;
    if (!hereMade) {
      here.Set(KeyHead(false, true, WordCount));
      groupHere = here.OfGroup();
      hereMade = true;
    }
    return probe(group ? groupHere : here);
  };
  key.Start(any.Bytes);
  key.Append(tokens[1].view().substr(0, kKeyRoom - kKeyHeadBytes));
  const std::uint8_t* in = find(any, false);
  if (in != nullptr || count < 1) return in;
  const Head groupAny = any.OfGroup();
  key.Start(groupAny.Bytes);
  if (!key.AppendByte(static_cast<std::uint8_t>(count)) || !key.AppendCounted(tokens[1].view())) return nullptr;
  for (int depth = 1; depth <= count; ++depth) {
    if (depth >= 2 && !key.AppendCounted(tokens[depth].view())) return nullptr;
    in = find(groupAny, true);
    if (in != nullptr) return in;
  }
  return nullptr;
}

}  // namespace

namespace {

// The analysis about to run is kept after it (KeepDutchAnalysis).
void SetPending(Memo& m, std::int16_t tokenCount, const TokenGroup& tokens) {
  m.Pending = true;
  m.PendingTokens = &tokens;
  m.PendingCount = tokenCount;
  m.WordsAtStart = WordCount;
  m.DecorationAtStart = WordAnalysis.TokenDecoration[1];
}

// Reads kept chains of readings one after another, each record written over
// the one read before it.
struct ChainReader {
  const void* HeadBefore = kNoRecordBefore.data();
  const void* PartBefore = kNoRecordBefore.data();
  TReading* Current = nullptr;
  // Where the readings read are unpacked as well, or null.
  Unpacked* Fill = nullptr;

  // The chain of `count` readings that starts at `first`, a reading straight
  // from MakeReading; Current is its reading number `current` (from 0).
  const std::uint8_t* Read(const std::uint8_t* in, TReading* first, std::uint32_t count, std::int32_t current) {
    TReading* previous = nullptr;
    Current = nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
      TReading* r = i == 0 ? first : MakeReading(previous);
      // The reading's parts, then its own fields over it (the number of
      // parts among them).
      const std::uint8_t flags = *in++;
      const int parts = flags & 0x0F;
      // Every reading here comes straight from MakeReading, so its parts
      // are cleared already; the head bytes below set how many it has.
      in = GetAfter<kReadingHeadBytes>(in, r, HeadBefore);
      HeadBefore = r;
      for (int p = 1; p <= parts; ++p) {
        in = GetAfter<sizeof(TTranslationPart)>(in, &r->Parts[p], PartBefore);
        PartBefore = &r->Parts[p];
      }
      r->Prev = previous;
      r->Next = nullptr;
      if (previous != nullptr) previous->Next = r;
      previous = r;
      std::string_view whole;
      if ((flags & 0x80) != 0) {
        whole = GetText(in);
        KeepWholeText(r, whole);
      }
      if (static_cast<std::int32_t>(i) == current) Current = r;
      // An analysis of more parts than a slot holds is not unpacked.
      if (Fill != nullptr && Fill->Parts.size() + static_cast<std::size_t>(parts) > kUnpackedParts) Fill = nullptr;
      if (Fill != nullptr) {
        UnpackedReading& u = Fill->Readings.emplace_back();
        std::memcpy(u.Head.data(), static_cast<const void*>(r), kReadingHeadBytes);
        u.Parts = static_cast<std::uint8_t>(parts);
        for (int p = 1; p <= parts; ++p) Fill->Parts.push_back(r->Parts[p]);
        if ((flags & 0x80) != 0) {
          u.WholeText = static_cast<std::int16_t>(Fill->WholeTexts.size());
          Fill->WholeTexts.emplace_back(whole);
        }
      }
    }
    return in;
  }
};

void UnpackArticle(const TArticle& article, UnpackedArticle& unpacked, std::vector<TArticleEntry>& entries) {
  unpacked.HeaderCodes = article.HeaderCodes;
  unpacked.EntryCount = article.EntryCount;
  unpacked.Stored = static_cast<std::uint8_t>(StoredEntries(article));
  for (int i = 1; i <= unpacked.Stored; ++i) entries.push_back(article.Entries[i]);
}

// As GetArticle: the entries past the stored ones keep what they held.
// Returns the next article's first entry.
const TArticleEntry* CopyArticle(const UnpackedArticle& unpacked, const TArticleEntry* entry, TArticle& article) {
  article.HeaderCodes = unpacked.HeaderCodes;
  article.EntryCount = unpacked.EntryCount;
  for (int i = 1; i <= unpacked.Stored; ++i) article.Entries[i] = *entry++;
  return entry;
}

// What the replay from the kept bytes leaves, copied from the analysis as
// unpacked there.
void ReplayUnpacked(const Unpacked& u) {
  ExpressionText.Assign(u.Expression);
  TReading* previous = nullptr;
  TReading* current = nullptr;
  std::size_t part = 0;
  for (std::size_t i = 0; i < u.Readings.size(); ++i) {
    const UnpackedReading& kept = u.Readings[i];
    TReading* r = i == 0 ? CandidateReadings : MakeReading(previous);
    std::memcpy(static_cast<void*>(r), kept.Head.data(), kReadingHeadBytes);
    for (int p = 1; p <= kept.Parts; ++p) r->Parts[p] = u.Parts[part++];
    r->Prev = previous;
    r->Next = nullptr;
    if (previous != nullptr) previous->Next = r;
    previous = r;
    if (kept.WholeText >= 0) KeepWholeText(r, u.WholeTexts[static_cast<std::size_t>(kept.WholeText)]);
    if (static_cast<std::int32_t>(i) == u.Current) current = r;
  }
  SourceNumber = u.Source;
  ReadingsBuilt = u.Built;
  CopyArticle(u.Articles[1], CopyArticle(u.Articles[0], u.Entries.data(), HeadArticle), MemberArticle);
  CurrentReading = current != nullptr ? current : CandidateReadings;
}

}  // namespace

bool ReplayDutchAnalysis(std::int16_t tokenCount, const TokenGroup& tokens) {
  Memo& m = TheMemo;
  m.Pending = false;
  DutchGroupReads = DutchAnalysisGroupReads{};
  DutchGroupReads.TokenCount = tokenCount;
  if (Dictionaries == nullptr || !IsUnchangingDictionary(*Dictionaries, LookupDictionary)) return false;
  if (m.Generation != Dictionaries->Generation) {
    m.Clear();
    m.Generation = Dictionaries->Generation;
  }
  if (m.Slots.empty()) [[unlikely]]
    m.MakeIndex();
  const std::uint8_t* in = FindKept(m, tokenCount, tokens);
  if (in == nullptr) {
    SetPending(m, tokenCount, tokens);
    return false;
  }
  Unpacked& unpacked = m.UnpackedOf(in);
  const bool same = unpacked.Kept == in && unpacked.Epoch == m.Epoch;
  if (same && unpacked.Filled) {
    ReplayUnpacked(unpacked);
    return true;
  }
  if (!same) {
    unpacked.Kept = in;
    unpacked.Epoch = m.Epoch;
    unpacked.Filled = false;
  }
  KeptHeader header;
  in = Get(in + 1 + *in, header);
  // The first element kept was another form than the word before it; one
  // written as the word before here, or no room for the elements, and the
  // analysis runs.
  std::string_view element;
  if (header.ElementCompared != 0) element = GetText(in);
  const bool sameElement = header.ElementCompared != 0 && WordCount > 0 && FormAt(WordCount).view() == element;
  if (sameElement || header.StoredWords > static_cast<std::uint32_t>(kMaxWords - WordCount)) {
    SetPending(m, tokenCount, tokens);
    return false;
  }
  ExpressionText.Assign(GetText(in));
  ChainReader chain;
  // An analysis that stored and compared no element, not too large, is
  // unpacked into its slot as it is read.
  const bool fill = header.StoredWords == 0 && header.ElementCompared == 0 && header.Readings <= kUnpackedReadings;
  if (fill) {
    unpacked.Readings.clear();
    unpacked.Parts.clear();
    unpacked.WholeTexts.clear();
    chain.Fill = &unpacked;
  }
  for (std::uint32_t w = 0; w < header.StoredWords; ++w) {
    KeptWord kept;
    in = Get(in, kept);
    // As StoreCompoundElement leaves it: the slot past the sentence's end
    // is cleared.
    ++WordCount;
    TWordSlot& slot = Sentence[WordCount];
    slot.FirstReading = MakeReading(nullptr);
    in = chain.Read(in, slot.FirstReading, kept.Readings, -1);
    slot.ReadingCount = kept.ReadingCount;
    slot.Decoration = kept.Decoration;
    ClearSlotMarks(slot);
  }
  // The head reading the analysis made takes the first kept reading; the
  // others follow it.
  in = chain.Read(in, CandidateReadings, header.Readings, header.Current);
  TReading* current = chain.Current;
  SourceNumber = header.Source;
  ReadingsBuilt = header.Built;
  in = GetArticle(in, HeadArticle);
  GetArticle(in, MemberArticle);
  CurrentReading = current != nullptr ? current : CandidateReadings;
  if (fill && chain.Fill != nullptr) {
    unpacked.Source = header.Source;
    unpacked.Built = header.Built;
    unpacked.Current = header.Current;
    unpacked.Expression = ExpressionText.view();
    unpacked.Entries.clear();
    UnpackArticle(HeadArticle, unpacked.Articles[0], unpacked.Entries);
    UnpackArticle(MemberArticle, unpacked.Articles[1], unpacked.Entries);
    unpacked.Filled = true;
  }
  return true;
}

void KeepDutchAnalysis() {
  Memo& m = TheMemo;
  if (!m.Pending) return;
  m.Pending = false;
  const bool keep = !DutchGroupReads.Unkeyable && WordCount >= m.WordsAtStart &&
                    WordAnalysis.TokenDecoration[1] == m.DecorationAtStart && CandidateReadings != nullptr;
  if (!keep) return;
  // The words before the token and the decoration are as they were before
  // the analysis; the compound elements it stored come after those words, and
  // the key reads the sentence as it was.
  const bool wordsBefore = DutchGroupReads.WordsBefore;
  if (DutchGroupReads.Depth == 0) {
    MakeKey((*m.PendingTokens)[1].view(), wordsBefore, m.WordsAtStart, m.PendingKey);
  } else if (!MakeGroupKey(m.PendingCount, *m.PendingTokens, DutchGroupReads.Depth, wordsBefore, m.WordsAtStart,
                           m.PendingKey)) {
    return;
  }
  Output& out = m.Scratch;
  out.Clear();
  const std::string_view key = m.PendingKey.view();
  PutText(out, key);
  KeptHeader header;
  header.Source = SourceNumber;
  header.Built = ReadingsBuilt;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next, ++header.Readings) {
    if (r == CurrentReading) header.Current = static_cast<std::int32_t>(header.Readings);
  }
  header.StoredWords = static_cast<std::uint32_t>(WordCount - m.WordsAtStart);
  header.ElementCompared = DutchGroupReads.ElementCompared ? 1 : 0;
  Put(out, header);
  if (DutchGroupReads.ElementCompared) PutText(out, DutchGroupReads.ElementForm.view());
  PutText(out, ExpressionText.view());
  RecordBefore<kReadingHeadBytes> headBefore{};
  RecordBefore<sizeof(TTranslationPart)> partBefore{};
  auto putChain = [&](const TReading* first) {
    for (const TReading* r = first; r != nullptr; r = r->Next) {
      const Str255* whole = WholeTextOf(*r);
      const auto flags = static_cast<std::uint8_t>(r->PartsAllocated | (whole != nullptr ? 0x80 : 0));
      out.Append(&flags, 1);
      TReading& k = m.Head;
      std::memset(static_cast<void*>(&k), 0, kReadingHeadBytes);
      k.Source = r->Source;
      k.PartsUsed = r->PartsUsed;
      k.PartsFound = r->PartsFound;
      k.Form = r->Form;
      k.Lemma = r->Lemma;
      k.Mark = r->Mark;
      k.NounMark = r->NounMark;
      k.Role = r->Role;
      k.FormCodes = r->FormCodes;
      k.PartsAllocated = r->PartsAllocated;
      PutAfter(out, &k, headBefore);
      for (int p = 1; p <= r->PartsAllocated; ++p) PutAfter(out, &r->Parts[p], partBefore);
      if (whole != nullptr) PutText(out, whole->view());
    }
  };
  for (std::int16_t a = m.WordsAtStart + 1; a <= WordCount; ++a) {
    const TWordSlot& slot = Sentence[a];
    KeptWord kept;
    kept.ReadingCount = slot.ReadingCount;
    kept.Decoration = slot.Decoration;
    for (const TReading* r = slot.FirstReading; r != nullptr; r = r->Next) ++kept.Readings;
    Put(out, kept);
    putChain(slot.FirstReading);
  }
  putChain(CandidateReadings);
  PutArticle(out, HeadArticle);
  PutArticle(out, MemberArticle);
  // A full memo starts again: the words of the text still to come are
  // kept anew.
  if (m.Words >= kDutchAnalysisMemoWords || m.Bytes + out.size() > kDutchAnalysisMemoBytes) m.Clear();
  if (out.size() > kBlockBytes) return;
  std::uint8_t* at = m.Room(out.size());
  std::memcpy(at, out.data(), out.size());
  const std::uint32_t hash = m.PendingKey.Hash();
  const std::size_t slot = m.SlotOf(m.PendingKey, hash);
  m.Slots[slot] = at;
  m.Hashes[slot] = hash;
  ++m.Words;
}

void ClearDutchAnalysisMemo() {
  TheMemo.Clear();
  TheMemo.Pending = false;
}

std::size_t DutchAnalysisMemoSize() { return TheMemo.Words; }

std::size_t DutchAnalysisMemoBytes() { return TheMemo.Bytes; }

}  // namespace zr
