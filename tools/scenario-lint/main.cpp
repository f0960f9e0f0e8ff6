// vt-scenario-lint <dir> [--sheet <file>]: checks the scenario chapters of a
// folder the way the game loads them. The parameter sheet is `params.tsv`
// (or the file given); every other `.tsv` file is a chapter, in name order. It
// prints every load error (bad rows, unknown commands, bad conditions, labels
// that are missing or appear twice), every page or choice without English, and
// every page that joins a question to its answer, and exits with 1 when a load
// error or a joined answer was found, 2 on bad usage.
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

// A `nowait` page goes on at once and the next text joins it. A question
// shown that way while a choice or a prompt (a custom wait) is up would have
// the answer's first line run on inside the question's page; such a question
// waits for a tap instead. Each block is read in row order; a branch that
// starts (`ElseIf`, `Else`) or a jump forgets what came before, so rows that
// never run one after the other are not compared.
int ReportJoinedAnswers(const scenario::ScenarioBook& book) {
    int joined = 0;
    for (const scenario::BookBlock& block : book.Blocks()) {
        const scenario::Row* question = nullptr;
        bool answered = false;
        for (std::int32_t i = block.begin; i < block.end; ++i) {
            const scenario::BookRow& row = book.RowAt(i);
            switch (row.op) {
                case scenario::RowOp::Text:
                    if (question != nullptr && answered) {
                        std::cout << row.row->Place() << ": joins the nowait page of " << question->Place()
                                  << " after a choice or a custom wait; let that page wait for a tap\n";
                        ++joined;
                    }
                    question = row.row->page == "nowait" ? row.row : nullptr;
                    answered = false;
                    break;
                case scenario::RowOp::Choice:
                case scenario::RowOp::WaitCustom:
                    answered = question != nullptr;
                    break;
                case scenario::RowOp::ElseIf:
                case scenario::RowOp::Else:
                case scenario::RowOp::Jump:
                case scenario::RowOp::Return:
                case scenario::RowOp::EndScenario:
                    question = nullptr;
                    answered = false;
                    break;
                default:
                    break;
            }
        }
    }
    return joined;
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
    const int joined = ReportJoinedAnswers(book);
    std::cout << chapters.size() << " chapters, " << book.Blocks().size() << " labels, "
              << book.RowCount() << " rows: " << loadErrors << " load errors, " << withoutEnglish
              << " rows without English, " << joined << " answers joined to their question\n";
    return loadErrors > 0 || joined > 0 ? 1 : 0;
}
