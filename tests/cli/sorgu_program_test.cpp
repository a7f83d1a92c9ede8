// The real program on real descriptors: pipes, a terminal, a directory, a
// closed or non-blocking input, a full disk, and the locale variables.
#include "version/Version.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Declared at global scope because it is the C library's variable; inside namespace korvalin the
// name would be another variable, and the link would fail.
extern char** environ;

namespace korvalin {
namespace {

constexpr char kProgram[] = KORVALIN_SORGU_PATH;

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not exit
  std::string out;
  std::string err;
};

// Reads until end of file and takes ownership of `fd`: it is closed here, so a caller must not
// close it again. On a pipe the end comes only when every write end is closed, in this process
// too. An error other than an interruption ends the reading and keeps the text so far.
std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return text;
}

// The environment without the locale variables, plus `locale`.
std::vector<std::string> Environment(const std::map<std::string, std::string>& locale) {
  std::vector<std::string> env;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "LC_ALL" && name != "LC_CTYPE" && name != "LANG" && name != "LANGUAGE" && name != "LC_MESSAGES")
      env.push_back(entry);
  }
  for (const auto& [name, value] : locale) env.push_back(name + "=" + value);
  return env;
}

constexpr int kClosed = -2;

// Runs the program with `input` as its standard input (-1: closed) and, with
// `output` >= 0, that as its standard output (kClosed: none). Killed after 20 s.
ProgramRun RunProgram(const std::vector<std::string>& args, int input, int output = -1,
               const std::map<std::string, std::string>& locale = {}) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  // Built before the fork: the child only calls what is safe after one.
  std::vector<std::string> env = Environment(locale);
  // execve takes pointers to non-const characters but does not change them. The pointers lead into
  // `args` and `env`, so neither may change before the fork.
  std::vector<char*> argv = {const_cast<char*>(kProgram)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(20);  // survives exec: a program that hangs is killed
    // dup2 makes a copy without the close-on-exec flag, so a descriptor from OpenFile reaches the
    // program as its standard input while the original closes at the exec.
    if (input >= 0)
      dup2(input, STDIN_FILENO);
    else
      close(STDIN_FILENO);
    if (output == kClosed)
      close(STDOUT_FILENO);
    else
      dup2(output >= 0 ? output : out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execve(kProgram, argv.data(), envp.data());
    // Reached only when execve failed. _exit skips the exit handlers and buffers copied from the
    // test process, and 127 differs from the 0, 1 and 2 the tests expect.
    _exit(127);
  }
  // The parent's own write ends must go before the reading starts; with one still open here,
  // ReadToEnd would never see the end.
  close(out[1]);
  close(err[1]);
  ProgramRun run;
  run.out = ReadToEnd(out[0]);
  run.err = ReadToEnd(err[0]);
  int status = 0;
  // Comes after the reading, since a program blocked on a full output pipe would not end while the
  // test waited for it.
  waitpid(pid, &status, 0);
  // A program ended by a signal, the alarm's included, keeps -1.
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

int OpenFile(const char* path, int flags = O_RDONLY) {
  return open(path, flags | O_CLOEXEC);
}

TEST(SorguProgram, RunsEndToEndAndWritesNoFile) {
  QTemporaryDir workDir;
  QProcess process;
  process.setWorkingDirectory(workDir.path());
  process.start(QString::fromUtf8(kProgram), {QStringLiteral("--tsv")});
  ASSERT_TRUE(process.waitForStarted());
  process.write("34 GMA 12\r\n34 B 123");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 0);
  // Four cells: the input, the heading, the district and the province. For 34 B 123 the heading is
  // empty and the district cell says Verilmedi.
  EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
            QStringLiteral(u"34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 B 123\t\tVerilmedi\tİSTANBUL\n"));
  EXPECT_TRUE(QDir(workDir.path()).isEmpty());
  EXPECT_TRUE(QDir(QFileInfo(QString::fromUtf8(kProgram)).absolutePath())
                  .entryList({QStringLiteral("*.mdb")})
                  .isEmpty());

  process.start(QString::fromUtf8(kProgram), {QStringLiteral("--nope")});
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_TRUE(process.readAllStandardError().contains("bilinmeyen seçenek: --nope"));
}

// Another program writes one plate and waits for its answer before it writes the next.
TEST(SorguProgram, AnswersARequestWhileThePipeStaysOpen) {
  QProcess process;
  process.start(QString::fromUtf8(kProgram), {QStringLiteral("--tsv")});
  ASSERT_TRUE(process.waitForStarted());
  for (const auto& [plate, answer] : {std::pair{"34 GMA 12\n", u"34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n"},
                                      std::pair{"34 TZG 12\n", u"34 TZG 12\t\tVerilmedi\tİSTANBUL\n"}}) {
    process.write(plate);
    // One answer may come in several pieces, so they are joined until the line end; 10 s without
    // any new piece end the loop.
    QByteArray got;
    while (!got.endsWith('\n') && process.waitForReadyRead(10000)) got += process.readAllStandardOutput();
    EXPECT_EQ(QString::fromUtf8(got), QString::fromUtf16(answer));
  }
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 0);
}

// Reads from the terminal until `wanted` appears or 10 s pass.
std::string ReadUntil(int terminal, const std::string& wanted) {
  std::string seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (seen.find(wanted) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{terminal, POLLIN, 0};
    // Waits at most 100 ms a turn so that the deadline is looked at again; a timeout or an
    // interrupted poll just starts the next turn.
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    // On Linux, reading the terminal fails with EIO once the program has closed its side, and that
    // ends the wait early.
    if (n <= 0) break;
    seen.append(buffer, static_cast<size_t>(n));
  }
  return seen;
}

// The program runs with a pseudo-terminal as all three standard streams, and the test holds the
// other end. The terminal may echo what is typed, so the checks look for the plate followed by the
// arrow, which the typed text does not contain.
TEST(SorguProgram, AnswersEachLineTypedAtATerminalAndEndsAtOneControlD) {
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    alarm(20);
    execl(kProgram, kProgram, static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_EQ(write(terminal, "34 GMA 12\n", 10), 10);
  EXPECT_NE(ReadUntil(terminal, "KAĞITHANE").find("34 GMA 12 → İSTANBUL / KAĞITHANE"), std::string::npos);
  ASSERT_EQ(write(terminal, "34 TZG 12\n", 10), 10);
  EXPECT_NE(ReadUntil(terminal, "Verilmedi").find("34 TZG 12 → Verilmedi"), std::string::npos);
  ASSERT_EQ(write(terminal, "\x04", 1), 1);  // Ctrl-D at the start of a line
  ReadUntil(terminal, "never printed");  // until the program closes the terminal
  int status = 0;
  pid_t ended = 0;
  // Looks up to 50 times, 100 ms apart, so about 5 s: a blocking waitpid would hang here if the
  // program wanted a second Ctrl-D.
  for (int i = 0; i < 50 && (ended = waitpid(pid, &status, WNOHANG)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (ended == 0) kill(pid, SIGKILL);
  ASSERT_EQ(ended, pid) << "still running after one Ctrl-D";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(terminal);
}

TEST(SorguProgram, UnreadableInputIsOneTurkishLineAndStatusOne) {
  const int directory = OpenFile("/");
  ASSERT_GE(directory, 0);
  const ProgramRun fromDirectory = RunProgram({"--tsv"}, directory);
  close(directory);
  EXPECT_EQ(fromDirectory.status, 1);
  EXPECT_EQ(fromDirectory.err, "korvalin-sorgu: standart girdi okunamadı: bu bir dizin, dosya değil\n");

  const ProgramRun closed = RunProgram({"--tsv"}, -1);
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(closed.err, "korvalin-sorgu: standart girdi okunamadı: dosya tanımlayıcısı kapalı\n");
}

TEST(SorguProgram, NonBlockingInputIsWaitedOn) {
  int plates[2];
  ASSERT_EQ(pipe(plates), 0);
  // The flag belongs to the open pipe end and not to the descriptor number, so the copy that dup2
  // makes for the program is non-blocking too.
  ASSERT_EQ(fcntl(plates[0], F_SETFL, fcntl(plates[0], F_GETFL) | O_NONBLOCK), 0);
  // Without this the program would inherit a write end of its own input and never see it end.
  fcntl(plates[1], F_SETFD, FD_CLOEXEC);
  // Writing needs a thread of its own because RunProgram returns only when the program has ended.
  // The fork may then happen while two threads run, which is why the child may call nothing but
  // async-signal-safe functions.
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the program finds nothing at first
    (void)!write(plates[1], "34 GMA 12\n", 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    (void)!write(plates[1], "34 TZG 12\n", 10);
    close(plates[1]);
  });
  const ProgramRun run = RunProgram({"--tsv"}, plates[0]);
  writer.join();
  close(plates[0]);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 TZG 12\t\tVerilmedi\tİSTANBUL\n");
  EXPECT_EQ(run.err, "");
}

TEST(SorguProgram, FullDiskIsReported) {
  // Every write to /dev/full fails with ENOSPC, as on a disk without space.
  const int full = OpenFile("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  for (const char* option : {"--help", "--version", "34 GMA 12"}) {
    const int empty = OpenFile("/dev/null");
    const ProgramRun run = RunProgram({option}, empty, full);
    close(empty);
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_EQ(run.err, "korvalin-sorgu: çıktı yazılamadı: aygıtta yer kalmadı\n") << option;
  }
  close(full);
}

TEST(SorguProgram, ClosedOutputIsNamed) {
  const int empty = OpenFile("/dev/null");
  // With --tsv and an empty input there is no answer to write, and the closed output is still an
  // error.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"34 GMA 12"}, {"--tsv"}}) {
    const ProgramRun run = RunProgram(args, empty, kClosed);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvalin-sorgu: çıktı yazılamadı: standart çıktı kapalı\n");
  }
  close(empty);
}

// A batch stopped by a signal: the program stops reading, writes what it has
// answered, in whole lines, and exits with 128 + the signal's number.
TEST(SorguProgram, SignalStopsTheBatchWithWholeLines) {
  for (const int signal : {SIGTERM, SIGINT}) {
    int plates[2];
    ASSERT_EQ(pipe2(plates, O_CLOEXEC), 0);
    char outPath[] = "/tmp/korvalin-sorgu-test-XXXXXX";
    const int out = mkostemp(outPath, O_CLOEXEC);
    ASSERT_GE(out, 0);
    // The file lives on through its open descriptors and is gone when the last one closes, with no
    // name left behind.
    unlink(outPath);
    const pid_t pid = fork();
    if (pid == 0) {
      alarm(20);
      dup2(plates[0], STDIN_FILENO);
      dup2(out, STDOUT_FILENO);
      execl(kProgram, kProgram, "--tsv", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(plates[0]);
    std::string batch;
    // Even numbers give the Ankara plate and odd ones the Istanbul plate; the last, 19999, is odd,
    // so the answers end with 34 GMA 12.
    for (int i = 0; i < 20000; ++i) batch += i % 2 ? "34 GMA 12\n" : "06 ABC 123\n";
    batch += "34 GM";  // a line begun, never ended: the program waits
    // The batch is 10000 × 21 + 5 = 210005 bytes, more than a pipe holds by default on Linux, so
    // this write returns only after the program has read a good part of it.
    ASSERT_EQ(write(plates[1], batch.data(), batch.size()), static_cast<ssize_t>(batch.size()));
    // Until the answers so far are written (the reader hands them out before it waits).
    const std::string ankara = "06 ABC 123\t\t\tANKARA\n", kagithane = "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n";
    // 10000 × (20 + 41) = 610000 bytes; İ and Ğ take two bytes each in UTF-8.
    const off_t answered = static_cast<off_t>(10000 * (ankara.size() + kagithane.size()));
    // Waits up to 10 s. The program shares this file offset, so the seek must go to the end and
    // nowhere else, or the program would write over its own answers.
    for (int i = 0; i < 500 && lseek(out, 0, SEEK_END) < answered; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    // Closed only after the program has ended: closing it earlier would end the input, and the
    // exit would prove nothing about the signal.
    close(plates[1]);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    lseek(out, 0, SEEK_SET);
    const std::string written = ReadToEnd(out);
    ASSERT_EQ(written.size(), static_cast<size_t>(answered));
    EXPECT_EQ(written.substr(written.size() - kagithane.size()), kagithane);
  }
}

// A lower-case i is the plate's I whatever the locale's character-type
// setting says: 34 gia 12 is the series 34GI? (ÜMRANİYE), and 34 tig 12 the
// series 34TIG, listed without an office, under Turkish rules too.
TEST(SorguProgram, LowerCaseIIsThePlatesIUnderEveryLocale) {
  // LC_ALL goes before LC_CTYPE and LC_CTYPE before LANG; the sets put the Turkish or Azerbaijani
  // rules, which turn i into İ, in each of these places, and the empty set has none.
  const std::map<std::string, std::string> settings[] = {
      {{"LANG", "tr_TR.UTF-8"}},
      {{"LC_CTYPE", "tr_TR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
      {{"LC_ALL", "tr_TR.UTF-8"}, {"LC_CTYPE", "C"}},
      {{"LC_ALL", "az_AZ.UTF-8"}},
      {{"LC_ALL", "C"}, {"LC_CTYPE", "tr_TR.UTF-8"}},
      {},
  };
  const int empty = OpenFile("/dev/null");
  for (const auto& locale : settings) {
    const ProgramRun run = RunProgram({"--tsv", "34 gia 12", "34 tig 12"}, empty, -1, locale);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "34 gia 12\tİSTANBUL\tÜMRANİYE\tİSTANBUL\n34 tig 12\t\tVerilmedi\tİSTANBUL\n");
    const ProgramRun json = RunProgram({"--json", "34 tig 12"}, empty, -1, locale);
    EXPECT_NE(json.out.find("\"compact\":\"34TIG12\",\"keys\":[\"34TIG\"],\"matched\":\"34TIG\""), std::string::npos)
        << json.out;
  }
  close(empty);
}

// The language follows the user's message locale: English where it asks for
// English, and otherwise (Turkish, the C locale, a language the program does
// not speak, nothing) Turkish as it always was. The machine formats are the
// same bytes under every one.
TEST(SorguProgram, SpeaksTheUsersLanguageButNotInTheMachineFormats) {
  const std::string turkishHuman =
      "34 ABC 12 → İSTANBUL / GAZİOSMANPAŞA\n"
      "34 tig 12 → Verilmedi (bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok)\n"
      "06 ABC 123 → ANKARA (ilçe yalnız İstanbul plakaları için bilinir)\n";
  const std::string englishHuman =
      "34 ABC 12 → İSTANBUL / GAZİOSMANPAŞA\n"
      "34 tig 12 → Not issued (this series is not in the table dated 04.04.2012 with this many digits)\n"
      "06 ABC 123 → ANKARA (the district is known only for Istanbul plates)\n";
  // LANGUAGE counts only when the message locale is something other than C: LC_MESSAGES=C over a
  // Turkish LANG, and LANG=C, both stay Turkish in spite of LANGUAGE=en.
  const struct {
    std::map<std::string, std::string> locale;
    bool english;
  } cases[] = {
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "en"}}, true},
      {{{"LANG", "en_GB.UTF-8"}}, true},
      {{{"LANG", "tr_TR.UTF-8"}, {"LANGUAGE", "en"}, {"LC_MESSAGES", "C"}}, false},
      {{{"LANG", "tr_TR.UTF-8"}}, false},
      {{{"LANG", "C"}, {"LANGUAGE", "en"}}, false},
      {{{"LANG", "de_DE.UTF-8"}}, false},
      {{}, false},
  };
  const std::vector<std::vector<std::string>> machine = {
      {"--tsv", "34 ABC 12", "34 tig 12", "06 ABC 123", "xx"},
      {"--json", "34 ABC 12", "34 tig 12", "06 ABC 123", "xx"},
      {"--json", "--buro", "kadıköy"},
      {"--tsv", "--liste"},
  };
  const int empty = OpenFile("/dev/null");
  std::vector<std::string> machineOut;
  // The reference output comes from runs without locale variables; each locale below must give the
  // same bytes.
  for (const std::vector<std::string>& args : machine) machineOut.push_back(RunProgram(args, empty).out);
  for (const auto& [locale, english] : cases) {
    const std::string where = locale.empty() ? "no locale" : locale.begin()->second;
    const ProgramRun help = RunProgram({"--help"}, empty, -1, locale);
    EXPECT_EQ(help.status, 0) << where;
    EXPECT_EQ(help.out.substr(0, help.out.find(' ')), english ? "Usage:" : "Kullanım:") << where;
    const ProgramRun version = RunProgram({"--version"}, empty, -1, locale);
    EXPECT_EQ(version.out, "korvalin-sorgu " + VersionNumber().toStdString() + " (" +
                               (english ? "Version " : "Versiyon ") + ShownVersionNumber().toStdString() + "), " +
                               (english ? "table dated" : "tablo tarihi") + " 04.04.2012\n")
        << where;

    const ProgramRun wrong = RunProgram({"--tsv", "--json"}, empty, -1, locale);
    EXPECT_EQ(wrong.status, 2) << where;
    EXPECT_EQ(wrong.err, english ? "korvalin-sorgu: --tsv and --json cannot be used together\n"
                                   "For help: korvalin-sorgu --help\n"
                                 : "korvalin-sorgu: --tsv ve --json birlikte kullanılamaz\n"
                                   "Yardım için: korvalin-sorgu --help\n")
        << where;
    const ProgramRun unknown = RunProgram({"--buro", "xyz"}, empty, -1, locale);
    EXPECT_EQ(unknown.status, 1) << where;
    // The search starts at 16 to pass the colon of "korvalin-sorgu:" at index 14; the text up to
    // the next colon is the message without the office name.
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find(':', 16)),
              english ? "korvalin-sorgu: unknown registration office" : "korvalin-sorgu: bilinmeyen tescil bürosu")
        << where;

    const ProgramRun human = RunProgram({"34 ABC 12", "34 tig 12", "06 ABC 123"}, empty, -1, locale);
    EXPECT_EQ(human.status, 0) << where;
    EXPECT_EQ(human.out, english ? englishHuman : turkishHuman) << where;

    for (size_t i = 0; i < machine.size(); ++i) {
      const ProgramRun run = RunProgram(machine[i], empty, -1, locale);
      EXPECT_EQ(run.status, 0) << where << " " << machine[i][0];
      EXPECT_FALSE(run.out.empty()) << where << " " << machine[i][0];
      EXPECT_EQ(run.out, machineOut[i]) << where << " " << machine[i][0];
    }
  }
  close(empty);
}

}  // namespace
}  // namespace korvalin
