// The korvalin-sorgu examples of the README and of the manual pages, run as
// they are written: each must print what the page shows, the English page's
// under an English locale and the Turkish page's under a Turkish one.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace korvalin {
namespace {

struct Example {
  std::string command;             // as the page shows it, after "$ "
  std::vector<std::string> shown;  // the lines shown after it; "..." stands for any lines
};

std::string ReadSource(const char* path) {
  QFile file(QStringLiteral(KORVALIN_SOURCE_DIR "/") + QString::fromUtf8(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return file.readAll().toStdString();
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The examples of the lines of one block: "$ " begins a command, the lines up
// to the next command or a blank line are what it prints.
void CollectExamples(const std::vector<std::string>& block, std::vector<Example>& examples) {
  Example* example = nullptr;
  for (const std::string& line : block) {
    if (line.starts_with("$ ")) {
      examples.push_back({line.substr(2), {}});
      example = &examples.back();
    } else if (line.empty()) {
      example = nullptr;
    } else if (example) {
      example->shown.push_back(line);
    }
  }
}

// The README's ```sh blocks.
std::vector<Example> ReadmeExamples() {
  std::vector<Example> examples;
  std::vector<std::string> block;
  bool inBlock = false;
  for (const std::string& line : LinesOf(ReadSource("README.md"))) {
    if (!inBlock && line == "```sh") {
      inBlock = true;
      block.clear();
    } else if (inBlock && line == "```") {
      inBlock = false;
      CollectExamples(block, examples);
    } else if (inBlock) {
      block.push_back(line);
    }
  }
  return examples;
}

// The text of a line of the manual page's source, as man shows it.
std::string Unescape(std::string line) {
  const std::pair<std::string, std::string> escapes[] = {{"\\(->", "→"}, {"\\-", "-"}, {"\\&", ""}, {"\\e", "\\"}};
  for (const auto& [escape, text] : escapes)
    for (size_t at; (at = line.find(escape)) != std::string::npos;) line.replace(at, escape.size(), text);
  return line;
}

// A manual page's .EX blocks. A shown line that begins with a blank goes
// on the line before (the page breaks long JSON lines to fit).
std::vector<Example> ManualExamples(const char* page) {
  std::vector<Example> examples;
  std::vector<std::string> block;
  bool inBlock = false;
  for (const std::string& line : LinesOf(ReadSource(page))) {
    if (line == ".EX") {
      inBlock = true;
      block.clear();
    } else if (line == ".EE") {
      inBlock = false;
      CollectExamples(block, examples);
    } else if (inBlock && !line.starts_with(".")) {
      if (line.starts_with(" ") && !block.empty())
        block.back() += Unescape(line.substr(1));
      else
        block.push_back(Unescape(line));
    }
  }
  return examples;
}

// A command line as a shell reads these: NAME=value assignments, the
// program, its words in double quotes or bare, a comment after "#". Null
// when it reads or writes files or pipes (the pages show no output for those).
struct Command {
  QProcessEnvironment environment;
  QStringList arguments;
};

std::optional<Command> ParseCommand(const std::string& text, const char* lang) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (const char c : text) {
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        word += c;
    } else if (c == '"') {
      quoted = inWord = true;
    } else if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '#' && !inWord) {
      break;
    } else if (c == '<' || c == '>' || c == '|') {
      return std::nullopt;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);

  Command command;
  // The locale variables only as the example sets them, over the reader's
  // LANG when the page is for one.
  command.environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG", "LANGUAGE", "LC_MESSAGES"})
    command.environment.remove(QString::fromLatin1(name));
  if (lang) command.environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
  size_t i = 0;
  for (; i < words.size() && words[i].find('=') != std::string::npos; ++i) {
    const size_t equals = words[i].find('=');
    command.environment.insert(QString::fromStdString(words[i].substr(0, equals)),
                               QString::fromStdString(words[i].substr(equals + 1)));
  }
  EXPECT_TRUE(i < words.size() && words[i] == "korvalin-sorgu") << text;
  for (++i; i < words.size(); ++i) command.arguments.append(QString::fromStdString(words[i]));
  return command;
}

// Whether `lines` are what `shown` shows: its lines in order, with any
// number of lines where it says "...".
bool Shows(const std::vector<std::string>& shown, const std::vector<std::string>& lines) {
  size_t at = 0;
  bool gap = false;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == "...") {
      gap = true;
      continue;
    }
    size_t next = at;
    if (gap)
      while (next < lines.size() && lines[next] != shown[i]) ++next;
    if (next == lines.size() || lines[next] != shown[i]) return false;
    at = next + 1;
    gap = false;
  }
  return gap || at == lines.size();
}

void ExpectExamplesPrintWhatTheyShow(const std::vector<Example>& examples, const char* lang = nullptr) {
  int run = 0;
  for (const Example& example : examples) {
    if (example.command.find("korvalin-sorgu") == std::string::npos) continue;
    SCOPED_TRACE(example.command);
    const std::optional<Command> command = ParseCommand(example.command, lang);
    if (!command) {
      EXPECT_TRUE(example.shown.empty());  // output to a file or a pipe: nothing to compare
      continue;
    }
    QProcess process;
    process.setProcessEnvironment(command->environment);
    process.start(QStringLiteral(KORVALIN_SORGU_PATH), command->arguments);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const std::string out = process.readAllStandardOutput().toStdString();
    std::vector<std::string> lines = LinesOf(out);
    EXPECT_TRUE(Shows(example.shown, lines)) << "the page shows:\n"
                                             << testing::PrintToString(example.shown) << "\nthe program prints:\n"
                                             << out;
    ++run;
  }
  EXPECT_GE(run, 5);
}

TEST(ReadmeExamples, PrintWhatTheReadmeShows) {
  ExpectExamplesPrintWhatTheyShow(ReadmeExamples());
}

TEST(ReadmeExamples, PrintWhatTheManualShows) {
  ExpectExamplesPrintWhatTheyShow(ManualExamples("packaging/korvalin-sorgu.1"));
}

TEST(ReadmeExamples, PrintWhatTheEnglishManualShows) {
  ExpectExamplesPrintWhatTheyShow(ManualExamples("packaging/en/korvalin-sorgu.1"), "en_US.UTF-8");
}

TEST(ReadmeExamples, PrintWhatTheTurkishManualShows) {
  ExpectExamplesPrintWhatTheyShow(ManualExamples("packaging/tr/korvalin-sorgu.1"), "tr_TR.UTF-8");
}

}  // namespace
}  // namespace korvalin
