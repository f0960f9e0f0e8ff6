// Scripted runs of whole chapters, compared line by line with their reviewed
// transcripts in golden/.
#include <gtest/gtest.h>

#include "ScenarioFixtures.hpp"
#include "support/scenario/ScenarioHarness.hpp"
#include "tasks/Awaiters.hpp"

namespace vt::scenario::testing {
namespace {

// Cells are found by counting tabs: six leading tabs reach Text, four reach Name. With one tab too
// few, a page's text would land in EnglishName. After Text come English and Page, which holds
// "keep", "nowait" or nothing.
constexpr const char* Header =
    "Command\tArg1\tArg2\tArg3\tName\tEnglishName\tText\tEnglish\tPage\n";

std::string Chapter(const std::string& rows) {
    return std::string(Header) + rows;
}

TEST(ScenarioGolden, PagesAndTapsInBothLanguages) {
    ScenarioHarness h;
    // In these literals \\n reaches the chapter as a backslash and an n. A real line break would
    // end the row in the middle of its text.
    ASSERT_TRUE(h.Boot(
        Sheet,
        {{"ch01",
          Chapter("*Morning\n"
                  "Bg\tdeck.png\n"
                  "\t\t\t\tえびす\tEbisu\tおはよう、{player_name}\tMorning, {player_name}\t\n"
                  "\t\t\t\t\t\t一行目\tFirst line\tkeep\n"
                  "\t\t\t\t\t\t二行目\t\t\n"
                  "\t\t\t\t\t\t波{{括弧}}\\nと\\\\\tBraces {{}}\\nand \\\\\tnowait\n"
                  "\t\t\t\tだいこく\t\tつづき\tgoes on\t\n"
                  "\t\t\t\t\t\t{unknown}!\t\t\n")}}));
    h.Play("Morning");
    h.StepFrames(2);
    h.Tap();
    h.StepFrames(2);
    // Switched in the middle of the play and switched back further down. The taps and frames
    // before it decide which page is up at that moment, so moving this line changes the
    // transcript.
    h.Language(TextLanguage::English);
    h.Tap();
    h.StepFrames(2);
    h.Tap();
    h.StepFrame();
    h.Language(TextLanguage::Japanese);
    h.Tap();
    h.StepFrame();
    h.Tap();
    ASSERT_TRUE(h.RunUntilEnd(5));
    ExpectGolden("pages_and_taps", h.Transcript());
    // Guards the index below. The entry gives its English text although the play ends in Japanese,
    // and with the player's name already filled in.
    ASSERT_GE(h.engine.Backlog().size(), 4u);
    EXPECT_EQ(h.engine.Backlog()[0].Text(TextLanguage::English), "Morning, Taro");
}

TEST(ScenarioGolden, BranchesAndChoices) {
    ScenarioHarness h;
    // With hp at 100 the outer If is taken and its ElseIf and Else are passed over; the inner If
    // depends on met_ebisu, which the Yes block sets. The same parameter is the condition of the
    // second Choice, so that caption is hidden in the first play. After "count + 2" the test for
    // count == 2 holds only if count began at 0.
    ASSERT_TRUE(h.Boot(Sheet, {{"ch02", Chapter("*Ask\n"
                                                "If\thp >= 100\n"
                                                "\t\t\t\t\t\t元気\tFit\tnowait\n"
                                                "If\tmet_ebisu\n"
                                                "\t\t\t\t\t\t会った\tMet\t\n"
                                                "Else\n"
                                                "\t\t\t\t\t\t初めて\tFirst time\tnowait\n"
                                                "EndIf\n"
                                                "ElseIf\thp > 50\n"
                                                "\t\t\t\t\t\t普通\tSo-so\t\n"
                                                "Else\n"
                                                "\t\t\t\t\t\t疲れた\tTired\t\n"
                                                "EndIf\n"
                                                "Choice\tYes\t\t\t\t\tはい\tYes\n"
                                                "Choice\tNo\tmet_ebisu\t\t\t\t秘密\tSecret\n"
                                                "Choice\t\t\t\t\t\tあとで\tLater\n"
                                                "\t\t\t\t\t\tまた\tAgain\t\n"
                                                "*Yes\n"
                                                "Param\tcount\tcount + 2\n"
                                                "Param\tmet_ebisu\ttrue\n"
                                                "Param\tmood\t\"{player_name} smiles\"\tstring\n"
                                                "Param\tmood\t{player_name} smiles\n"
                                                "If\tcount == 2 && met_ebisu\n"
                                                "\t\t\t\t\t\tはい！\tYes!\t\n"
                                                "EndIf\n"
                                                "*No\n"
                                                "\t\t\t\t\t\tいいえ\tNo\t\n")}}));
    h.Play("Ask");
    h.StepFrames(2);
    h.Choose(2);  // there are two captions: logged and ignored
    h.Choose(0);
    h.StepFrames(2);
    h.Tap();
    ASSERT_TRUE(h.RunUntilEnd(5));
    // The parameters of the first play are still set, so met_ebisu now leads to the other inner
    // page. That page has no "nowait", hence the extra tap before the choice.
    h.Play("Ask");
    h.StepFrames(2);
    h.Tap();
    h.StepFrame();
    // The index counts the captions on show, not the Choice rows. The first play offered Yes and
    // Later; now No stands between them, so 1 picks No.
    h.Choose(1);
    h.StepFrame();
    h.Tap();
    ASSERT_TRUE(h.RunUntilEnd(5));
    ExpectGolden("branches_and_choices", h.Transcript());
}

TEST(ScenarioGolden, CallsAndBlockEnds) {
    ScenarioHarness h;
    // The pages come in the order Inside, Hello, Back, Inside. Inner ends with Return, while Greet
    // simply runs out, which also goes back to its caller and not on into Inner below it. Jump
    // leaves no way back, so the row after it is not reached. The "Never shown" rows lack
    // "nowait": if one did appear, it would wait for a tap that never comes and the run would not
    // end.
    ASSERT_TRUE(h.Boot(Sheet, {{"ch03", Chapter("*Main\n"
                                                "Call\tGreet\n"
                                                "\t\t\t\t\t\t戻った\tBack\tnowait\n"
                                                "Jump\tTail\n"
                                                "\t\t\t\t\t\t見えない\tNever shown\t\n"
                                                "*Greet\n"
                                                "Call\tInner\n"
                                                "\t\t\t\t\t\tこんにちは\tHello\tnowait\n"
                                                "*Inner\n"
                                                "\t\t\t\t\t\t内側\tInside\tnowait\n"
                                                "Return\n"
                                                "\t\t\t\t\t\t見えない\tNever shown\t\n"
                                                "*Tail\n"
                                                "Call\tInner\n"
                                                "EndScenario\n"
                                                "\t\t\t\t\t\t見えない\tNever shown\t\n"
                                                "*Falls\n"
                                                "\t\t\t\t\t\t終わり\tThe end\tnowait\n")}}));
    h.Play("Main");
    ASSERT_TRUE(h.RunUntilEnd(3));
    h.Play("Falls");  // a top block's end ends the play: it never falls into the next block
    ASSERT_TRUE(h.RunUntilEnd(3));
    ExpectGolden("calls_and_block_ends", h.Transcript());
}

TEST(ScenarioGolden, SkipAndAutoPage) {
    ScenarioHarness h;
    ASSERT_TRUE(h.Boot(Sheet, {{"ch04", Chapter("*Run\n"
                                                "\t\t\t\t\t\tいち\tOne\t\n"
                                                "Wait\t2\n"
                                                "ScreenFade\tout\t1\t#102030\n"
                                                "ScreenFade\tin\n"
                                                "\t\t\t\t\t\tに\tTwo\t\n"
                                                "Choice\t\t\t\t\t\tはい\tYes\n"
                                                "\t\t\t\t\t\tさん\tThree\t\n"
                                                "\t\t\t\t\t\t四つ目の頁\tFour\t\n")}}));
    // Set before the play so that the first page is already skipped. Four frames must then carry
    // the script past that page, the wait and both fades to the choice.
    h.engine.SetSkip(true);
    h.Play("Run");
    h.StepFrames(4);
    h.Choose(0);  // choices still wait in skip mode
    h.StepFrame();
    h.engine.SetSkip(false);
    // From here pages turn by themselves, each after 1 s plus 0.08 s per character: 1.16 s and 1.4
    // s, together 2.56 s. There is no tap in this test, so the play can end only through this
    // timing.
    h.engine.SetAutoPage(true);
    h.Note("auto");
    // "さん" has 2 characters: 1 s + 0.16 s; then "四つ目の頁" 5 characters: 1.4 s.
    ASSERT_TRUE(h.RunUntilEnd(300));
    ExpectGolden("skip_and_auto_page", h.Transcript());
}

TEST(ScenarioGolden, CustomWaits) {
    ScenarioHarness h;
    // Answers for the two ids it knows and returns null for the rest, which leaves rows such as
    // WaitCustom to the engine.
    h.engine.SetCommandHook([&h](std::string_view id, const Row&) -> std::unique_ptr<ICommand> {
        if (id == "_fade") {
            // Takes half a second on the frame scheduler, then releases the script.
            return std::make_unique<FunctionCommand>([&h](ICommandHost& host) {
                h.Note("fade command");
                // The lambda captures nothing and takes what it needs as arguments. The coroutine
                // keeps its parameters in its own frame, whereas captures would be lost with this
                // temporary closure at the first suspension. Both are references, so scheduler and
                // host must outlive the half second.
                [](tasks::FrameScheduler& scheduler, ICommandHost& host) -> tasks::Task<> {
                    co_await tasks::Delay(scheduler, std::chrono::milliseconds(500));
                    host.SetCustomInputTrigger();
                }(h.scheduler, host)
                                                                                .Forget();
            });
        }
        if (id == "_hp") {
            return std::make_unique<FunctionCommand>([](ICommandHost& host) {
                // EvaluateInt answers in 64 bits and the parameter is stored as a 32-bit integer,
                // hence the cast. From 100 this leaves 70, which the next page shows in place of
                // {hp}.
                host.Params().Set("hp", static_cast<std::int32_t>(host.EvaluateInt("hp - 30")));
            });
        }
        return nullptr;
    });
    // The three WaitCustom rows end in three different ways: the first by the trigger that _fade
    // sets after 0.5 s, the second by its own limit of 0.25 s, the third by the Trigger call
    // below.
    ASSERT_TRUE(h.Boot(Sheet, {{"ch05", Chapter("*Event\n"
                                                "_fade\tout\n"
                                                "WaitCustom\n"
                                                "_hp\t-30\n"
                                                "\t\t\t\t\t\tHPは{hp}\tHP is {hp}\tnowait\n"
                                                "WaitCustom\t0.25\n"
                                                "\t\t\t\t\t\t時間切れ\tTimed out\tnowait\n"
                                                "WaitCustom\n"
                                                "\t\t\t\t\t\t解放\tReleased\tnowait\n")}}));
    h.Play("Event");
    // These frames have to cover the 0.5 s and the 0.25 s, so that the third wait is open when the
    // trigger comes. An earlier trigger would meet one of the other waits.
    h.StepFrames(60);
    h.Trigger();
    ASSERT_TRUE(h.RunUntilEnd(3));
    ExpectGolden("custom_waits", h.Transcript());
}

TEST(ScenarioGolden, Restore) {
    // Picture, character, music and a parameter are set up before the first page, and the play is
    // saved at the third. The restored run must bring this state back without playing the first
    // pages again.
    const std::string chapter = Chapter(
        "*Story\n"
        "Bg\tcabin.png\n"
        "Chara\tleft\tebisu.png\tleft\n"
        "Bgm\tsea.ogg\n"
        "Param\tcount\t5\n"
        "\t\t\t\t\t\t一\tOne\tkeep\n"
        "\t\t\t\t\t\t二\tTwo\tkeep\n"
        "Se\tbell.ogg\n"
        "\t\t\t\t\t\t三、{count}\tThree, {count}\t\n"
        "\t\t\t\t\t\t四\tFour\t\n");
    ScenarioHarness first;
    ASSERT_TRUE(first.Boot(Sheet, {{"ch06", chapter}}));
    first.Play("Story");
    first.StepFrame();
    first.Tap();
    first.StepFrame();
    first.Tap();
    first.StepFrame();  // at "三"
    ASSERT_NE(first.engine.Snapshot(), nullptr);
    // The snapshot belongs to the page on show and holds count as 5, so the restored page must
    // read 5 and not 9.
    first.engine.Params().Set("count", std::int32_t{9});  // after the snapshot: not saved
    ASSERT_TRUE(first.engine.WriteRecord(1));

    // A second harness with its own data folder. The copied record file is the one thing that
    // passes between the two, so nothing left in the first engine's memory can help the restore.
    ScenarioHarness second;
    // copy_file does not create missing folders and would throw without this one.
    std::filesystem::create_directories(second.data.Path() / "ScenarioSave");
    std::filesystem::copy_file(first.records.PathOf(1), second.records.PathOf(1));
    ASSERT_TRUE(second.Boot(Sheet, {{"ch06", chapter}}));
    // Must come after the copy, since it reads the records from disk. Record 1 is then at index 0.
    second.records.ReadAll();
    ASSERT_TRUE(second.records.Numbered()[0].IsWritten());
    // Marks the point in the transcript from which the lines belong to the restored play.
    second.Note("restore");
    ASSERT_TRUE(second.engine.Restore(second.records.Numbered()[0]));
    second.StepFrame();
    // The first tap leaves the restored third page, the second one the last page.
    second.Tap();
    second.StepFrame();
    second.Tap();
    ASSERT_TRUE(second.RunUntilEnd(3));
    ExpectGolden("restore", second.Transcript());
}

}  // namespace
}  // namespace vt::scenario::testing
