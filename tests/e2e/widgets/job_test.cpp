#include "platform/ui/job.h"

#include "platform/base/error.h"
#include "platform/ui/dialog_messages.h"
#include "tests/e2e/support/blank_screen.h"
#include "tests/e2e/support/driver.h"

#include <QProgressBar>
#include <QThread>

namespace {

using testing::ElementsAre;

class Jobs : public testing::Test, public test::Driver {
protected:
    Jobs() {
        job.SetCancelButton(screen.AddButton("Cancelar", [] {}));
        Show(screen);
    }

    test::BlankScreen screen;
    ui::Job job;
};

TEST_F(Jobs, WorkRunsOnAnotherThreadAndItsResultOrFailureComesBack) {
    EXPECT_NE(*job.Run([](Progress&) { return std::make_unique<Qt::HANDLE>(QThread::currentThreadId()); }),
              QThread::currentThreadId());
    EXPECT_THROW(job.Run([](Progress&) { throw std::out_of_range("index"); }), std::out_of_range);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_TRUE(screen.close());
}

TEST_F(Jobs, TheButtonAndEscCancelAndTheNextRunStartsAfresh) {
    const std::function<void()> ways[] = {[&] { Click("Cancelar"); }, [&] { Press(Qt::Key_Escape); }};
    for (const auto& cancel : ways) {
        DuringNextJob(cancel);
        EXPECT_THROW(job.Run([](Progress& progress) {
            while (true)
                progress.Advance();
        }),
                     Cancelled);
    }
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(job.Run([](Progress& progress) { return progress.IsCancelled(); }));
}

TEST_F(Jobs, ProgressIsThrottledAndEndsOnTheLastStep) {
    QProgressBar bar;
    QLabel stage;
    job.ShowProgressIn(&bar, &stage);
    int reports = 0;
    QObject::connect(&job, &ui::Job::Progressed, [&] { ++reports; });

    constexpr int kSteps = 100'000;
    job.Run([](Progress& progress) {
        progress.Begin("Lendo");
        progress.Begin("Gravando", kSteps);
        for (int step = 0; step < kSteps; ++step)
            progress.Advance();
    });

    EXPECT_LT(reports, kSteps / 100);
    EXPECT_EQ(stage.text(), "Gravando");
    EXPECT_EQ(bar.text(), "100%");
}

TEST_F(Jobs, PostedCallsRunInOrderOnTheUiThreadBeforeTheJobReturns) {
    std::vector<int> calls;
    job.Run([&](Progress&) {
        for (int call = 1; call <= 3; ++call)
            job.Post([&, call] { calls.push_back(QThread::currentThread() == qApp->thread() ? call : 0); });
    });
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(Jobs, WorkCanTellAndAskTheUser) {
    ui::DialogMessages messages;
    WillAnswer("Primeira?", "Sim");
    WillAnswer("Segunda?", "Não");
    const auto answers = job.Run([&](Progress&) {
        messages.Show(MessageKind::Warning, "Uma\rlinha", {});
        return std::vector{messages.Ask({"Primeira?"}), messages.Ask({"Segunda?"})};
    });
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(TakeMessages(), ElementsAre("Uma\nlinha"));
}

TEST_F(Jobs, AnErrorOfAnEventHandlerIsShownAndDoesNotReachTheLoop) {
    struct Failing : QObject {
        void customEvent(QEvent*) override { throw Error("Falhou"); }
    } failing;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    WaitUntil([&] { return TakeMessages() == QStringList{"Falhou"}; });
}

} // namespace
