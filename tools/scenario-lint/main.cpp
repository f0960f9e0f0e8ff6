// vt-scenario-lint <dir> [--sheet <file>]: checks the scenario chapters of a
// folder the way the game loads them. The parameter sheet is `params.tsv`
// (or the file given); every other `.tsv` file is a chapter, in name order. It
// prints every load error (bad rows, unknown commands, bad conditions, labels
// that are missing or appear twice) and every page or choice without English,
// and exits with 1 when a load error was found, 2 on bad usage.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "scenario/Chapter.hpp"
#include "scenario/ICommand.hpp"
#include "scenario/ParameterSheet.hpp"
#include "scenario/ScenarioBook.hpp"

namespace {

using namespace vt;

// The game's own commands; the lint accepts them as the game's hook does.
constexpr std::string_view GameCommands[] = {
    "_calcRelationship",
    "_animation",
    "_hp",
    "_interest",
    "_position",
    "_scene",
    "Time",
    "Weather",
    "Eat",
    "_effect",
    "_endingSelect",
    "_fade",
    "_input",
    "OverrideScene",
    "Sleep",
    "_target",
};

class AcceptedCommand final : public scenario::ICommand {
public:
    void Execute(scenario::ICommandHost&) override {}
};

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Usage() {
    std::cerr << "usage: vt-scenario-lint <dir> [--sheet <file>]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path dir;
    std::string sheetName = "params.tsv";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sheet" && i + 1 < args.size()) {
            sheetName = args[++i];
        } else if (dir.empty()) {
            dir = args[i];
        } else {
            return Usage();
        }
    }
    std::error_code error;
    if (dir.empty() || !std::filesystem::is_directory(dir, error)) {
        return Usage();
    }

    log::SetConsoleEnabled(false);
    log::Capture capture;
    std::vector<std::filesystem::path> chapterFiles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv" &&
            entry.path().filename() != sheetName) {
            chapterFiles.push_back(entry.path());
        }
    }
    std::sort(chapterFiles.begin(), chapterFiles.end());

    scenario::ParameterSheet sheet;
    const auto sheetPath = dir / sheetName;
    if (std::filesystem::exists(sheetPath, error)) {
        sheet = scenario::ParameterSheet::Parse(ReadText(sheetPath), sheetName);
    } else {
        std::cout << sheetName << ": no parameter sheet\n";
    }
    std::vector<std::shared_ptr<const scenario::Chapter>> chapters;
    for (const auto& path : chapterFiles) {
        chapters.push_back(std::make_shared<const scenario::Chapter>(scenario::Chapter::Parse(
            ReadText(path), std::filesystem::relative(path, dir).generic_string())));
    }
    scenario::ScenarioBook book;
    book.Build(
        sheet, chapters,
        [](std::string_view id, const scenario::Row&) -> std::unique_ptr<scenario::ICommand> {
            if (std::find(std::begin(GameCommands), std::end(GameCommands), id) !=
                std::end(GameCommands)) {
                return std::make_unique<AcceptedCommand>();
            }
            return nullptr;
        });

    const int loadErrors =
        capture.Count(log::Severity::Warning) + capture.Count(log::Severity::Error);
    for (const auto& entry : capture.Entries()) {
        for (int i = 0; i < entry.count; ++i) {
            std::cout << entry.message << "\n";
        }
    }
    int withoutEnglish = 0;
    for (const auto& row : book.Rows()) {
        const bool page = row.op == scenario::RowOp::Text || row.op == scenario::RowOp::Choice;
        if (page && !row.row->text.empty() && row.row->english.empty()) {
            std::cout << row.row->Place() << ": no English\n";
            ++withoutEnglish;
        }
    }
    std::cout << chapters.size() << " chapters, " << book.Blocks().size() << " labels, "
              << book.RowCount() << " rows: " << loadErrors << " load errors, " << withoutEnglish
              << " rows without English\n";
    return loadErrors > 0 ? 1 : 0;
}
