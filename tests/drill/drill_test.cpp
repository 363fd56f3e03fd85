/*
 * Disturbs a fixed run of writing steps, by killing the process or by limiting the room on disk,
 * and compares the stored data with that of an undisturbed run. That run, made first, gives the
 * data expected after each number of steps and the time each step takes. The comparison works only
 * because every fresh lab, given the same steps, ends up with the same data.
 */
#include "support/full_disk.h"
#include "working_day.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// How the working days go when nothing disturbs them.
struct Undisturbed {
    QList<QStringList> data_after; ///< By the number of steps taken.
    QList<qint64> microseconds;    ///< By step.
};

Undisturbed run_undisturbed()
{
    support::Lab lab;
    const QList<drill::Step> steps = drill::prepare_working_days(lab);
    // The data before the first step comes first, so this list is one longer than the steps:
    // data_after[3] is the state once steps 0 to 2 are done.
    Undisturbed run{.data_after = {drill::stored_data()}};
    for (const drill::Step& step : steps) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(step.run()) << step.name.toStdString();
        run.microseconds << timer.nsecsElapsed() / 1000;
        run.data_after << drill::stored_data();
    }
    return run;
}

/// Takes the steps in a second process, and kills that `delay` microseconds into step `victim`. Tells how
/// many steps the process had acknowledged.
qsizetype run_until_killed(const QList<drill::Step>& steps, qsizetype victim, qint64 delay)
{
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0)
        throw std::system_error(errno, std::generic_category());

    const pid_t worker = fork();
    if (worker < 0)
        throw std::system_error(errno, std::generic_category());
    if (worker == 0) {
        for (const drill::Step& step : steps) {
            // The mark is sent only after the step reported success, so a step can be stored but
            // not yet acknowledged.
            if (!step.run() || write(channel[1], ".", 1) != 1)
                _exit(1);
        }
        // _exit skips the exit handlers and destructors that the worker inherited from the test
        // process.
        _exit(0);
    }

    // While the parent held a writing end, the last read would never see the end of the pipe and
    // would block.
    close(channel[1]);
    qsizetype acknowledged = 0;
    const auto read_up_to = [&](qsizetype count) {
        for (char mark = 0; acknowledged < count && read(channel[0], &mark, 1) == 1;)
            ++acknowledged;
    };
    // With victim 3 this waits for three marks, so the delay starts about when step 3 does.
    read_up_to(victim);
    QThread::usleep(delay);
    kill(worker, SIGKILL);

    int status = 0;
    waitpid(worker, &status, 0);
    // The worker may finish before the signal comes, which is fine; exit code 1 means that a step
    // or its mark failed.
    EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0);
    // Marks sent before the kill are still in the pipe. The worker may have got past the victim,
    // so the count can exceed it.
    read_up_to(steps.size());
    close(channel[0]);
    return acknowledged;
}

// LABREVO_DRILL_ROUNDS asks for more rounds than one for each step.
TEST(Drill, AKilledProgramKeepsWhatItAcknowledgedAndLeavesNothingHalfDone)
{
    const Undisturbed undisturbed = run_undisturbed();
    const qsizetype step_count = undisturbed.microseconds.size();
    // An unset variable reads as 0, which leaves one round for each step.
    const qsizetype rounds =
        std::max<qsizetype>(qEnvironmentVariableIntValue("LABREVO_DRILL_ROUNDS"), step_count);

    std::map<std::string, int> kills_by_step;
    for (qsizetype round = 0; round < rounds; ++round) {
        support::Lab lab;
        const QList<drill::Step> steps = drill::prepare_working_days(lab);
        const qsizetype victim = round % step_count;
        // The bound is exclusive, so the delay stays below the time that the step took
        // undisturbed.
        const qint64 delay = QRandomGenerator::global()->bounded(undisturbed.microseconds[victim]);
        SCOPED_TRACE(QString("%1 us into step %2").arg(delay).arg(victim).toStdString());

        const qsizetype done = run_until_killed(steps, victim, delay);
        ++kills_by_step[done < step_count ? steps[done].name.toStdString() : "none"];

        drill::expect_sound_files();
        // After 3 marks the data must be data_after[3] or data_after[4], as step 3 may have been
        // stored without its mark. Once all steps are done, only the last state is left to match.
        EXPECT_TRUE(undisturbed.data_after.mid(done, 2).contains(drill::stored_data()));
    }
    std::cout << "Killed during: " << testing::PrintToString(kills_by_step) << '\n';
}

TEST(Drill, OnAFullDiskEveryWriteSaysThatItFailedAndChangesNothing)
{
    const Undisturbed undisturbed = run_undisturbed();
    support::Lab lab;
    const QList<drill::Step> steps = drill::prepare_working_days(lab);

    for (qsizetype done = 0; done < steps.size(); ++done) {
        // With ever more room the write fails ever later, until it goes through.
        bool succeeded = false;
        // The room goes 0, 9000, 27000, 63000 and so on; 9207000 is the last that passes the limit
        // below.
        for (rlim_t room = 0; !succeeded; room = 2 * room + 9'000) {
            SCOPED_TRACE(QString("%1 with %2 bytes").arg(steps[done].name).arg(room).toStdString());
            ASSERT_LT(room, 10'000'000U);
            {
                // Destroyed at the end of this block, before the checks open the files.
                const support::FullDisk full(room);
                succeeded = steps[done].run();
            }
            // Each step has to write something, so success without any room would be a false
            // report.
            ASSERT_FALSE(succeeded && room == 0);
            drill::expect_sound_files();
            // The next try runs in the same lab, so a failed one must leave exactly the state it
            // started from.
            ASSERT_TRUE(drill::stored_data() == undisturbed.data_after[succeeded ? done + 1 : done]);
        }
    }
}

} // namespace
