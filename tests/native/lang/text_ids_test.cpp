// The text numbers of text_ids.h against each other and against the string
// table of every language (Lang.rc, Lang_DE.rc, ...), which spells the
// numbers out and names each entry's constant in a comment.
#include "support/lang/text_ids.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "temp_folder.h"

namespace mouse {
namespace {

// One constant of MOUSE_TEXTS: its identifier as text and its number.
struct NamedText {
  const char* name;
  unsigned number;
};

// MOUSE_TEXTS is expanded with this macro into one {"kName", number} initialiser per text, so
// kNamedTexts lists every constant in the order MOUSE_TEXTS gives them.
#define MOUSE_TEXT_NAMED(name, number) {#name, number},
constexpr NamedText kNamedTexts[] = {MOUSE_TEXTS(MOUSE_TEXT_NAMED)};
#undef MOUSE_TEXT_NAMED

// One entry read from an .rc table: its file line, counted from 1 including the lines before
// BEGIN, its number, and the constant named in its trailing comment.
struct RcEntry {
  int line;
  unsigned number;
  std::string name;
};

struct RcTable {
  std::vector<RcEntry> entries;
  std::vector<std::string> unreadable;  // lines of the table that are no entry
};

// One entry of the string table: `number, "text"  // kConstant`. Returns
// false for anything else.
bool ParseEntry(std::string_view line, unsigned& number, std::string& name) {
  // Walks the line with a single index. For `  1101, "Ende"  // kTextTrayQuit` it reads 1101,
  // skips the quoted text, then takes kTextTrayQuit as the name.
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  skipBlanks();
  if (i == line.size() || !isDigit(line[i])) return false;
  // Decimal digits accumulate from left to right, so "1101" goes 1, 11, 110, 1101.
  number = 0;
  while (i < line.size() && isDigit(line[i])) number = number * 10 + unsigned(line[i++] - '0');
  skipBlanks();
  if (i == line.size() || line[i++] != ',') return false;
  skipBlanks();
  if (i == line.size() || line[i++] != '"') return false;
  for (;;) {  // the text; "" stands for one quote
    if (i == line.size()) return false;
    // Any character but a quote is text. A quote followed by another quote is an escaped quote and
    // the scan goes on; a lone quote ends the text.
    if (line[i++] != '"') continue;
    if (i < line.size() && line[i] == '"') {
      ++i;
      continue;
    }
    break;
  }
  skipBlanks();
  // The comment must directly follow the text, so an entry without `// kName` is refused and every
  // accepted entry names its constant.
  if (line.substr(i, 2) != "//") return false;
  i += 2;
  skipBlanks();
  const std::size_t start = i;
  while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_')) {
    ++i;
  }
  name = std::string(line.substr(start, i - start));
  skipBlanks();
  // The name must not be empty, and only blanks may follow it, so `// kText extra` is refused.
  return !name.empty() && i == line.size();
}

// Reads the entries between BEGIN and END of the string table; blank lines
// and comment lines are skipped.
RcTable ReadStringTable(const std::string& path) {
  std::ifstream file(path);
  RcTable table;
  // A table that cannot be opened shows up as one unreadable line, so the test reports a fault
  // instead of passing with no entries.
  if (!file) {
    table.unreadable.push_back("cannot open " + path);
    return table;
  }
  bool inside = false;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    if (!inside) {
      // Lines up to and including BEGIN are skipped, and the first END after it stops the reading.
      inside = text == "BEGIN";
      continue;
    }
    if (text == "END") break;
    RcEntry entry{line, 0, {}};
    const std::size_t first = text.find_first_not_of(" \t");
    // Blank lines and `//` comment lines inside the table are neither entries nor faults.
    if (first == std::string::npos || text.compare(first, 2, "//") == 0) continue;
    if (ParseEntry(text, entry.number, entry.name)) {
      table.entries.push_back(entry);
    } else {
      table.unreadable.push_back(std::to_string(line) + ": " + text);
    }
  }
  return table;
}

TEST(TextIds, EachNumberHasOneConstant) {
  std::map<unsigned, std::string> byNumber;
  for (const NamedText& text : kNamedTexts) {
    // emplace keeps the first name for a number, so a second constant with the same number is
    // reported together with the first.
    const auto [it, added] = byNumber.emplace(text.number, text.name);
    EXPECT_TRUE(added) << text.name << " repeats number " << text.number << " of " << it->second;
  }
  // kAllTextIds must hold exactly as many IDs as there are named texts.
  EXPECT_EQ(std::size(kAllTextIds), std::size(kNamedTexts));
}

// What is wrong with a table against text_ids.h, a line a fault.
std::vector<std::string> TableFaults(const RcTable& table) {
  std::vector<std::string> faults;
  for (const std::string& line : table.unreadable) faults.push_back("not an entry: " + line);
  std::map<std::string, unsigned> numberOf;
  for (const NamedText& text : kNamedTexts) numberOf[text.name] = text.number;
  std::set<unsigned> seen;
  // Each entry can yield up to two faults: a number already seen, and a name that is unknown or
  // tied to another number.
  for (const RcEntry& entry : table.entries) {
    const std::string where = "line " + std::to_string(entry.line) + ": ";
    if (!seen.insert(entry.number).second) {
      faults.push_back(where + "number " + std::to_string(entry.number) + " is already there");
    }
    const auto it = numberOf.find(entry.name);
    if (it == numberOf.end()) {
      faults.push_back(where + entry.name + " is no text constant");
    } else if (entry.number != it->second) {
      faults.push_back(where + entry.name + " is text " + std::to_string(it->second));
    }
  }
  for (const NamedText& text : kNamedTexts) {
    // A constant counts as missing only when no entry carries its number, whatever name that entry
    // gave.
    if (!seen.count(text.number)) faults.push_back(std::string(text.name) + " has no text");
  }
  return faults;
}

std::vector<std::string> Tables() {
  std::vector<std::string> tables;
  // LANG_TABLES is one string of paths joined by '|', so "a|b|c" splits into a, b and c; the piece
  // after the last bar is added after the loop.
  std::string_view list = LANG_TABLES;
  for (std::size_t bar; (bar = list.find('|')) != std::string_view::npos;
       list.remove_prefix(bar + 1)) {
    tables.emplace_back(list.substr(0, bar));
  }
  tables.emplace_back(list);
  return tables;
}

TEST(LangSource, EveryLanguageHoldsEveryNumberOnceUnderItsConstant) {
  const std::vector<std::string> tables = Tables();
  // At least three tables are expected, and Tables().front() is used below as the English one.
  ASSERT_GE(tables.size(), 3u) << "English, German and French";
  for (const std::string& path : tables) {
    const RcTable table = ReadStringTable(path);
    EXPECT_EQ(table.entries.size(), std::size(kNamedTexts)) << path;
    for (const std::string& fault : TableFaults(table)) ADD_FAILURE() << path << ": " << fault;
  }
}

TEST(LangSource, AMissingOrStrayTextIsFound) {
  testing::TempFolder folder;
  const std::string path = (folder.path() / "Lang_XX.rc").string();
  {
    // The English table without its first entry, with an entry of a
    // constant text_ids.h does not know and a number given twice.
    std::ifstream english(Tables().front());
    std::ofstream table(path);
    std::string line;
    bool droppedOne = false;
    while (std::getline(english, line)) {
      // Drops only the first kTextTrayOpen line of the English table.
      if (!droppedOne && line.find("// kTextTrayOpen") != std::string::npos) {
        droppedOne = true;
        continue;
      }
      if (line == "END") {
        // Writes the extra entry just before END, since lines after END are never read.
        table << "  1101, \"Ende\"  // kTextTrayQuit\n";
      }
      table << line << "\n";
    }
  }
  const std::vector<std::string> faults = TableFaults(ReadStringTable(path));
  const auto mentions = [&](const std::string& what) {
    for (const std::string& fault : faults) {
      if (fault.find(what) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(mentions("kTextTrayOpen has no text")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(mentions("kTextTrayQuit is no text constant")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(mentions("number 1101 is already there")) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace mouse
