#include "host/host_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "host/text_encoding.h"

namespace host {

namespace {

// Files are copied and converted a piece at a time. Small pieces: the
// buffers come from the heap and serve the translation afterwards, where
// pieces of megabytes were mapped for each file and every page of them was
// fresh memory (on a virtual machine a page first touched costs tens of
// microseconds, more than converting it).
constexpr std::size_t kPiece = 1 << 16;

std::string Why() { return std::strerror(errno); }

// The scratch files of the process, where a signal that ends it (Ctrl-C, a
// kill, a closed terminal) can remove them: fixed slots, each filled before
// it is counted, read only with what is safe inside a signal handler.
constexpr int kScratchSlots = 16;
char scratchPaths[kScratchSlots][4096];
volatile sig_atomic_t scratchUsed[kScratchSlots];

void RemoveScratchOnSignal(int signal) {
  for (int i = 0; i < kScratchSlots; ++i) {
    if (scratchUsed[i] != 0) ::unlink(scratchPaths[i]);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// The signals that end the process and whose handler removes the scratch files.
sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
  return set;
}

void InstallScratchHandlers() {
  static const bool handlers = [] {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction action {};
      action.sa_handler = RemoveScratchOnSignal;
      sigemptyset(&action.sa_mask);
      // A signal ignored when the program started (nohup) stays ignored.
      struct sigaction before {};
      if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
      ::sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)handlers;
}

void RememberScratch(const std::string& path) {
  if (path.size() >= sizeof scratchPaths[0]) return;
  for (int i = 0; i < kScratchSlots; ++i) {
    if (scratchUsed[i] == 0) {
      std::memcpy(scratchPaths[i], path.c_str(), path.size() + 1);
      scratchUsed[i] = 1;
      return;
    }
  }
}

void ForgetScratch(const std::string& path) {
  for (int i = 0; i < kScratchSlots; ++i) {
    if (scratchUsed[i] != 0 && path == scratchPaths[i]) scratchUsed[i] = 0;
  }
}

// An open file descriptor, closed (unchecked) unless Close() was asked for.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // A write error the system reports late (a full disk, a network folder)
  // shows at the final close.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Reads up to count bytes; fewer only at the end. -1 on an error.
ssize_t ReadFull(int fd, char* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, buffer + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

bool WriteAll(int fd, const char* data, std::size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// Where an output is written: its path with every symbolic link followed (a
// link to a file not there yet names the file to create), and whether it is
// written into directly rather than replaced by a finished file: a device, a
// pipe or a socket, anything under /dev or /proc (such as /dev/stdout, which
// names whatever standard output is), and a file with more than one name,
// whose other names must keep seeing its text.
struct OutputPlace {
  std::string path;
  bool direct = false;
  bool exists = false;
  struct stat info {};
};

// The open descriptor a name stands for: /dev/stdout, /dev/stderr,
// /dev/fd/N, /proc/self/fd/N; -1 for any other name.
int DescriptorOf(const std::string& output) {
  if (output == "/dev/stdout") return STDOUT_FILENO;
  if (output == "/dev/stderr") return STDERR_FILENO;
  for (const char* folder : {"/dev/fd/", "/proc/self/fd/"}) {
    const std::string_view prefix(folder);
    if (!output.starts_with(prefix) || output.size() == prefix.size() || output.size() > prefix.size() + 6) continue;
    int fd = 0;
    for (std::size_t i = prefix.size(); i < output.size(); ++i) {
      if (output[i] < '0' || output[i] > '9') return -1;
      fd = fd * 10 + (output[i] - '0');
    }
    return fd;
  }
  return -1;
}

OutputPlace PlaceOf(const std::string& output) {
  OutputPlace place;
  place.path = output;
  if (output.starts_with("/dev/") || output.starts_with("/proc/")) {
    place.direct = true;
    place.exists = ::stat(output.c_str(), &place.info) == 0;
    return place;
  }
  // At most 40 links, as the system follows them.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (::lstat(place.path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    std::error_code failed;
    const std::filesystem::path target = std::filesystem::read_symlink(place.path, failed);
    if (failed) break;
    place.path =
        target.is_absolute() ? target.string() : (std::filesystem::path(FolderOf(place.path)) / target).string();
  }
  place.exists = ::stat(place.path.c_str(), &place.info) == 0;
  place.direct = place.exists && (!S_ISREG(place.info.st_mode) || place.info.st_nlink > 1);
  return place;
}

// Copies the file into fd from its start; the caller closes fd.
bool CopyInto(const std::string& file, int fd, const std::string& output, std::string& error) {
  Fd in(::open(file.c_str(), O_RDONLY));
  if (!in.ok()) {
    error = "cannot read the translation: " + Why();
    return false;
  }
  std::unique_ptr<char[]> buffer(new char[kPiece]);
  for (;;) {
    const ssize_t n = ReadFull(in.get(), buffer.get(), kPiece);
    if (n < 0) {
      error = "cannot read the translation: " + Why();
      return false;
    }
    if (n == 0) break;
    if (!WriteAll(fd, buffer.get(), static_cast<std::size_t>(n))) {
      error = "cannot write " + output + ": " + Why();
      return false;
    }
  }
  return true;
}

// Writes the finished file into the output itself, which keeps its
// identity: its inode, names, mode and owner.
bool WriteInPlace(const std::string& file, const OutputPlace& place, const std::string& output, std::string& error) {
  const bool regular = !place.exists || S_ISREG(place.info.st_mode);
  Fd out(::open(place.path.c_str(), O_WRONLY | O_CLOEXEC | (regular ? O_TRUNC | O_CREAT : 0), 0666));
  if (!out.ok()) {
    error = "cannot write " + output + ": " + Why();
    return false;
  }
  if (!CopyInto(file, out.get(), output, error)) return false;
  if ((regular && ::fsync(out.get()) != 0 && errno != EINVAL) || !out.Close()) {
    error = "cannot write " + output + ": " + Why();
    return false;
  }
  return true;
}

// How many bytes at the end of the piece begin a UTF-8 sequence that the
// next piece completes.
std::size_t IncompleteTail(std::string_view bytes) {
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((b & 0xC0) == 0x80) continue;
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

ScratchFiles::~ScratchFiles() {
  for (const std::string& f : files_) {
    ::unlink(f.c_str());
    ForgetScratch(f);
  }
}

std::string ScratchFiles::CreateIn(const std::string& folder, const std::string& tag, std::string& error) {
  std::string name = folder + "/.engine-host-" + tag + "-XXXXXX";
  // The handlers are in place before the file exists, and a signal that ends
  // the process waits while the file is made and remembered: none finds a
  // file it does not know of.
  InstallScratchHandlers();
  const sigset_t ending = EndingSignals();
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &ending, &before);
  const int fd = ::mkstemp(name.data());
  const int made = errno;
  if (fd >= 0) RememberScratch(name);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (fd < 0) {
    errno = made;
    error = "cannot create a file in " + folder + ": " + Why();
    return {};
  }
  ::close(fd);
  files_.push_back(name);
  return name;
}

std::string ScratchFiles::Create(const std::string& tag, std::string& error) {
  const char* tmp = std::getenv("TMPDIR");
  return CreateIn(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp", tag, error);
}

std::string ScratchFiles::CreateBeside(const std::string& path, std::string& error) {
  // Beside what a link names, so that it can be renamed there; an output
  // written into directly takes its text from the temporary folder.
  const OutputPlace place = PlaceOf(path);
  if (place.direct) return Create("out", error);
  return CreateIn(FolderOf(place.path), "out", error);
}

bool EndsOnlyAtItsEnd(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ended = false;
  bool more = false;
  char buffer[65536];
  std::size_t n;
  while (!more && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    std::size_t i = 0;
    if (!ended) {
      // The text's first end character, searched for by memchr: most texts
      // hold none, and the bytes before it are not looked at one by one.
      const auto* zero = static_cast<const char*>(std::memchr(buffer, '\0', n));
      const auto* eof = static_cast<const char*>(std::memchr(buffer, '\x1A', n));
      if (zero == nullptr && eof == nullptr) continue;
      const char* first = zero == nullptr ? eof : eof == nullptr ? zero : std::min(zero, eof);
      i = static_cast<std::size_t>(first - buffer);
      ended = true;
    }
    for (; i < n; ++i) {
      if (buffer[i] != '\0' && buffer[i] != '\x1A') {
        more = true;
        break;
      }
    }
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    error = "cannot read " + path;
    return false;
  }
  return !more;
}

bool CheckReadable(const std::string& path, std::string& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    error = "cannot read " + path + ": " + Why();
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = path + " is a folder, not a document";
    return false;
  }
  Fd fd(::open(path.c_str(), O_RDONLY));
  if (!fd.ok()) {
    error = "cannot read " + path + ": " + Why();
    return false;
  }
  return true;
}

bool CheckWritable(const std::string& output, std::string& error) {
  const OutputPlace place = PlaceOf(output);
  const std::string& path = place.path;
  if (place.exists && S_ISDIR(place.info.st_mode)) {
    error = "cannot write " + output + ": it is a folder";
    return false;
  }
  if (const int fd = DescriptorOf(output); fd >= 0) {
    if (::fcntl(fd, F_GETFL) < 0 || (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
      error = "cannot write " + output + ": it is not open for writing";
      return false;
    }
    return true;
  }
  if (place.direct) {
    if (!place.exists) {
      error = "cannot write " + output + ": " + std::strerror(ENOENT);
      return false;
    }
    if (::access(path.c_str(), W_OK) != 0) {
      error = "cannot write " + output + ": " + Why();
      return false;
    }
    return true;
  }
  struct stat info {};
  const std::string folder = FolderOf(path);
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    error = "cannot write " + output + ": the folder " + folder + " does not exist";
    return false;
  }
  if (::access(folder.c_str(), W_OK) != 0) {
    error = "cannot write " + output + ": " + Why();
    return false;
  }
  return true;
}

bool CopyToFile(int from, const std::string& what, const std::string& path, std::string& error) {
  Fd to(::open(path.c_str(), O_WRONLY | O_TRUNC));
  if (!to.ok()) {
    error = "cannot write " + path + ": " + Why();
    return false;
  }
  std::unique_ptr<char[]> buffer(new char[kPiece]);
  for (;;) {
    const ssize_t n = ReadFull(from, buffer.get(), kPiece);
    if (n < 0) {
      error = "cannot read " + what + ": " + Why();
      return false;
    }
    if (n == 0) break;
    if (!WriteAll(to.get(), buffer.get(), static_cast<std::size_t>(n))) {
      error = "cannot write " + path + ": " + Why();
      return false;
    }
  }
  if (!to.Close()) {
    error = "cannot write " + path + ": " + Why();
    return false;
  }
  return true;
}

bool Utf8FileToUtf16(const std::string& from, const std::string& to, std::string& error) {
  Fd in(::open(from.c_str(), O_RDONLY));
  Fd out(::open(to.c_str(), O_WRONLY | O_TRUNC));
  if (!in.ok() || !out.ok()) {
    error = "cannot read " + from + ": " + Why();
    return false;
  }
  // Each piece is decoded straight into one buffer of UTF-16 units, its line
  // ends made CR LF on the way, and written from there: the pieces are large,
  // and every further copy of one costs more than the decoding. The buffers
  // are made once, their room not cleared (what the input does not fill is
  // never touched).
  constexpr std::size_t kCarried = 3;  // at most, of an unfinished sequence
  auto piece = std::make_unique_for_overwrite<char[]>(kCarried + kPiece);
  // A byte gives at most one unit, and an LF one more for its CR.
  auto units = std::make_unique_for_overwrite<char16_t[]>(2 * (kCarried + kPiece));
  auto write = [&](std::size_t count) {
    if constexpr (std::endian::native == std::endian::big) {
      for (std::size_t i = 0; i < count; ++i) units[i] = static_cast<char16_t>((units[i] << 8) | (units[i] >> 8));
    }
    if (WriteAll(out.get(), reinterpret_cast<const char*>(units.get()), 2 * count)) return true;
    error = "cannot write " + to + ": " + Why();
    return false;
  };
  units[0] = u'\uFEFF';
  if (!write(1)) return false;
  std::size_t carried = 0;  // bytes of an unfinished sequence from the piece before, at the front
  bool lastWasCr = false;   // the last unit written, for an LF that follows it in the next piece
  std::size_t offset = 0;   // of the first byte of the piece, in the file
  bool first = true;
  for (;;) {
    const ssize_t n = ReadFull(in.get(), piece.get() + carried, kPiece);
    if (n < 0) {
      error = "cannot read " + from + ": " + Why();
      return false;
    }
    const std::string_view bytes(piece.get(), carried + static_cast<std::size_t>(n));
    std::size_t skip = 0;
    if (first && bytes.starts_with("\xEF\xBB\xBF")) skip = 3;
    first = false;
    const std::size_t tail = n == 0 ? 0 : IncompleteTail(bytes);
    const std::string_view whole = bytes.substr(skip, bytes.size() - skip - tail);
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < whole.size()) {
      char32_t c = static_cast<unsigned char>(whole[i]);
      if (c < 0x80) {
        ++i;
      } else {
        const auto decoded = textcodec::DecodeUtf8(whole, i);
        if (!decoded) {
          error = from + " is not UTF-8 text (byte " + std::to_string(offset + skip + i) + ")";
          return false;
        }
        c = *decoded;
      }
      if (c == u'\n' && !lastWasCr) units[count++] = u'\r';
      lastWasCr = c == u'\r';
      if (c >= 0x10000) {
        const char32_t v = c - 0x10000;
        units[count++] = static_cast<char16_t>(0xD800 + (v >> 10));
        units[count++] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
      } else {
        units[count++] = static_cast<char16_t>(c);
      }
    }
    if (count != 0 && !write(count)) return false;
    offset += bytes.size() - tail;
    if (tail != 0) std::memmove(piece.get(), piece.get() + bytes.size() - tail, tail);
    carried = tail;
    if (n == 0) break;
  }
  if (!out.Close()) {
    error = "cannot write " + to + ": " + Why();
    return false;
  }
  return true;
}

bool Deliver(const std::string& file, const std::string& output, std::string& error) {
  // Standard output, also by a name of its descriptor: written where it
  // points (a file it appends to is appended to), never reopened.
  const int descriptor = output == "-" ? STDOUT_FILENO : DescriptorOf(output);
  if (descriptor >= 0) {
    const std::string what = output == "-" ? "standard output" : output;
    if (!CopyInto(file, descriptor, what, error)) {
      if (error.starts_with("cannot write")) error = "cannot write the translation to " + what + ": " + Why();
      return false;
    }
    if (::close(descriptor) != 0 && errno != EINVAL) {
      error = "cannot write the translation to " + what + ": " + Why();
      return false;
    }
    return true;
  }
  const OutputPlace place = PlaceOf(output);
  if (place.direct) return WriteInPlace(file, place, output, error);
  // The finished file is made durable before it replaces the output: a disk
  // that fills up shows here, not after success was reported. It takes the
  // mode and owner of the file it replaces (a new file those a new file
  // gets); where the owner cannot be kept, the text is written into the file
  // itself instead.
  Fd sync(::open(file.c_str(), O_RDONLY));
  if (!sync.ok() || ::fsync(sync.get()) != 0) {
    error = "cannot write " + output + ": " + Why();
    return false;
  }
  if (place.exists) {
    if ((place.info.st_uid != ::geteuid() || place.info.st_gid != ::getegid()) &&
        ::fchown(sync.get(), place.info.st_uid, place.info.st_gid) != 0) {
      sync.Close();
      return WriteInPlace(file, place, output, error);
    }
    ::fchmod(sync.get(), place.info.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(sync.get(), 0666 & ~mask);
  }
  if (!sync.Close()) {
    error = "cannot write " + output + ": " + Why();
    return false;
  }
  if (::rename(file.c_str(), place.path.c_str()) != 0) {
    error = "cannot write " + output + ": " + Why();
    return false;
  }
  return true;
}

}  // namespace host
