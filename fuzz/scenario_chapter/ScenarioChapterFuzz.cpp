// Chapters and parameter sheets from any bytes: loading never stops, and every
// branch link of the book built from them stays inside the book.
#include <memory>

#include "fuzz/Fuzz.hpp"
#include "scenario/Chapter.hpp"
#include "scenario/ParameterSheet.hpp"
#include "scenario/ScenarioBook.hpp"

namespace {

class NoCommand final : public vt::scenario::ICommand {
public:
    void Execute(vt::scenario::ICommandHost&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vt::scenario;
    vt::fuzz::Start();
    const std::string_view text = vt::fuzz::AsText(data, size);
    const ParameterSheet sheet = ParameterSheet::Parse(text, "fuzz.tsv");
    auto chapter = std::make_shared<const Chapter>(Chapter::Parse(text, "fuzz.tsv"));
    ScenarioBook book;
    book.Build(sheet, {chapter}, [](std::string_view id, const Row&) -> std::unique_ptr<ICommand> {
        return id.starts_with("_") ? std::make_unique<NoCommand>() : nullptr;
    });
    for (const BookRow& row : book.Rows()) {
        vt::fuzz::Check(row.next <= book.RowCount() && row.end <= book.RowCount(),
                        "branch links stay in the book");
        vt::fuzz::Check(
            row.block >= 0 && static_cast<std::size_t>(row.block) < book.Blocks().size(),
            "every row belongs to a block");
    }
    return 0;
}
