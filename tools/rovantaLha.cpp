// rovanta-lha: a thin command-line front end to the archive components, for tests, benchmarks and
// checking archives by hand.
//
//   rovanta-lha c [-m 0|1|5] [-l 0|1] [-p PASSWORD] ARCHIVE FILE...   add (replacing same names)
//   rovanta-lha x [-d DIR] [-p PASSWORD] ARCHIVE [PATTERN...]         expand
//   rovanta-lha t [-p PASSWORD] ARCHIVE                               verify
//   rovanta-lha l ARCHIVE                                             list
//   rovanta-lha sc -b BASE -s SEGSIZE [-m 0|1|5] [-l 0|1] DIR FILE...  write a segmented set
//   rovanta-lha sx -b BASE DIR TARGETDIR                              expand a segmented set
//   rovanta-lha sl -b BASE DIR                                        list a segmented set
#include "archive/complha.h"
#include "archive/lhaFiles.h"
#include "archive/segLHA.h"
#include "rovantaVersion.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Kept apart from other failures so that main can catch it first and print the usage text after
// the message; other exceptions get the message alone.
class EUsage : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

const char* const kUsage =
    "usage: rovanta-lha c [-m 0|1|5] [-l 0|1] [-p PASSWORD] ARCHIVE FILE...\n"
    "       rovanta-lha x [-d DIR] [-p PASSWORD] ARCHIVE [PATTERN...]\n"
    "       rovanta-lha t [-p PASSWORD] ARCHIVE\n"
    "       rovanta-lha l ARCHIVE\n"
    "       rovanta-lha sc -b BASE -s SEGSIZE [-m 0|1|5] [-l 0|1] DIR FILE...\n"
    "       rovanta-lha sx -b BASE DIR TARGETDIR\n"
    "       rovanta-lha sl -b BASE DIR\n"
    "       rovanta-lha --help | --version\n";

// The initial values are what a command runs with when an option is absent: method 5, the archive
// type of header level 0 and a segment size of 1440000.
struct TOptions {
  TCompLHAMethod method = colh5;
  TCompLHAArchiveType type = caLHARC;
  std::string password;
  std::string dir;
  std::string base;
  int32_t segSize = 1440000;
  std::vector<std::string> args;
};

// Starts at index 2 because argv[1] is the command. Options are read only until the first plain
// argument, so in "x a.lzh -d out" both "-d" and "out" become patterns, while "x -d out a.lzh"
// sets the folder.
TOptions ParseOptions(int argc, char** argv, const std::string& allowed) {
  TOptions o;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a.size() == 2 && a[0] == '-' && o.args.empty()) {
      // Every option takes a value, so a letter that is last on the line is refused here; that
      // makes the argv[++i] below stay in range.
      if (allowed.find(a[1]) == std::string::npos || i + 1 >= argc)
        throw EUsage("unknown or incomplete option " + a);
      std::string v = argv[++i];
      switch (a[1]) {
      case 'm':
        if (v == "0")
          o.method = colh0;
        else if (v == "1")
          o.method = colh1;
        else if (v == "5")
          o.method = colh5;
        else
          throw EUsage("method must be 0, 1 or 5");
        break;
      case 'l':
        if (v != "0" && v != "1")
          throw EUsage("header level must be 0 or 1");
        // Level 0 maps to caLHARC and level 1 to caLHA; the check above leaves no other value.
        o.type = v == "0" ? caLHARC : caLHA;
        break;
      case 'p':
        o.password = v;
        break;
      case 'd':
        o.dir = v;
        break;
      case 'b':
        o.base = v;
        break;
      case 's':
        try {
          // std::stoi throws invalid_argument when the text does not start with a number and
          // out_of_range when the number does not fit an int; both end up as a usage error.
          o.segSize = std::stoi(v);
        } catch (const std::exception&) {
          throw EUsage("segment size must be a number");
        }
        break;
      }
    } else {
      o.args.push_back(a);
    }
  }
  return o;
}

// Keeps the low 16 bits and pads with zeros, so 0xAB gives "00AB". The mask limits the text to
// four digits, which fit the buffer with their terminator.
std::string Hex4(unsigned v) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04X", v & 0xFFFF);
  return buffer;
}

// FileNames and FileInfos are read in step, so entry i of one must describe entry i of the other.
// Both the plain and the segmented listing come through here.
void PrintListing(const TCompLHA& lha) {
  for (std::size_t i = 0; i < lha.FileNames.size(); ++i) {
    const auto& info = lha.FileInfos[i];
    const char* method = info.Method >= 0 ? LhaMethodId(info.Method) : "-\?\?\?-";
    std::cout << lha.FileNames[i] << ' ' << method << ' ' << info.PackedSize << ' '
              << info.OriginalSize << ' ' << Hex4(info.CRC) << '\n';
  }
}

// A private folder for work files, removed with what it holds.
class TWorkFolder {
public:
  TWorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rovanta-lha-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable, zero-terminated
    // copy; pattern itself keeps the template for the error message.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
      throw ECompLHAFileError("Cannot create a work folder in " + pattern);
    path = buffer.data();
  }
  ~TWorkFolder() {
    std::error_code ec;
    // The error_code overload reports file system errors in ec instead of throwing, which matters
    // because an exception leaving a destructor ends the program.
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// No one to ask at a command line: the folder stays as given and every warning is printed and
// answered with Cancel.
class TConsolePrompter : public ISegPrompter {
public:
  bool AskSegmentDir(const std::string&, const std::string&, std::string&) override { return true; }
  bool Warn(const std::string& text) override {
    std::string shown = text;
    // The search restarts at the beginning after each replacement, so "\n\r\r" shrinks to "\n\r"
    // and then to "\n". Each round removes one character, so the loop ends.
    for (auto pos = shown.find("\n\r"); pos != std::string::npos; pos = shown.find("\n\r"))
      shown.replace(pos, 2, "\n");
    std::cerr << shown << '\n';
    return false;
  }
};

// Must be called before o.args is indexed; Run reads args[0] and, for some commands, args[1]
// without further checks.
void RequireArgs(const TOptions& o, std::size_t count) {
  if (o.args.size() < count)
    throw EUsage("missing arguments");
}

int Run(int argc, char** argv) {
  if (argc < 2)
    throw EUsage("no command");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
  } else if (command == "--version") {
    std::cout << "rovanta-lha " ROVANTA_VERSION "\n";
  } else if (command == "c") {
    TOptions o = ParseOptions(argc, argv, "mlp");
    RequireArgs(o, 2);
    TCompLHA lha;
    lha.ArchiveName = o.args[0];
    lha.FilesToProcess.assign(o.args.begin() + 1, o.args.end());
    lha.CompressionMethod = o.method;
    lha.ArchiveType = o.type;
    lha.Password = o.password;
    lha.ExceptionOnFileError = true;
    lha.MakeDirectories = true;
    lha.Compress();
  } else if (command == "x" || command == "t") {
    TOptions o = ParseOptions(argc, argv, command == "x" ? "dp" : "p");
    RequireArgs(o, 1);
    TCompLHA lha;
    lha.ArchiveName = o.args[0];
    lha.FilesToProcess.assign(o.args.begin() + 1, o.args.end());
    lha.Password = o.password;
    lha.ExceptionOnFileError = true;
    lha.MakeDirectories = true;
    if (command == "x") {
      lha.SetTargetPath(o.dir);
      lha.Expand();
    } else {
      // Verify gets a temporary folder as its target path, so whatever is written there is removed
      // when this block ends, also when Verify throws.
      TWorkFolder work;
      lha.SetTargetPath(work.path);
      lha.Verify();
    }
  } else if (command == "l") {
    TOptions o = ParseOptions(argc, argv, "");
    RequireArgs(o, 1);
    TCompLHA lha;
    lha.ArchiveName = o.args[0];
    if (!lha.Scan())
      throw ECompLHAFileError("Cannot open file " + o.args[0]);
    PrintListing(lha);
  } else if (command == "sc" || command == "sx" || command == "sl") {
    TOptions o = ParseOptions(argc, argv, command == "sc" ? "bsml" : "b");
    // "sl" needs only DIR; "sc" needs DIR and at least one file, "sx" DIR and TARGETDIR.
    RequireArgs(o, command == "sl" ? 1 : 2);
    if (o.base.empty())
      throw EUsage("-b BASE is required");
    // Declared before seg so that it is destroyed after it; the folder still exists while seg is
    // being torn down.
    TWorkFolder work;
    TSegLHA seg;
    TConsolePrompter prompter;
    seg.Prompter = &prompter;
    seg.SetSegBaseName(o.base);
    seg.SetSegDir(o.args[0]);
    seg.SetTempArchivePath(work.path);
    seg.MakeDirectories = true;
    seg.ExceptionOnFileError = true;
    if (command == "sc") {
      seg.SetSegSize(o.segSize);
      seg.CompressionMethod = o.method;
      seg.ArchiveType = o.type;
      seg.FilesToProcess.assign(o.args.begin() + 1, o.args.end());
      seg.Compress();
    } else if (command == "sx") {
      seg.SetTargetPath(o.args[1]);
      seg.Expand();
    } else {
      seg.Scan();
      PrintListing(seg);
    }
  } else {
    throw EUsage("unknown command " + command);
  }
  return 0;
}

} // namespace

// EUsage has to be caught before its base std::exception, or the usage text would not appear. Both
// handlers fall through to exit status 1.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const EUsage& e) {
    std::cerr << "rovanta-lha: " << e.what() << '\n' << kUsage;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
  return 1;
}
