// A listing beside the window's thread: the worker that runs it, how it is
// cancelled and counted, and the queue of those waiting their turn.
#include "listing/listing_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "fakes/file_system.h"
#include "listing/listing_builder.h"
#include "listing/listing_control.h"
#include "listing/listing_queue.h"

namespace mirelon::listing {
namespace {

using namespace std::chrono_literals;
using mirelon::tests::FakeCollator;
using mirelon::tests::FakeFileSystem;
using Lines = std::vector<std::wstring>;

// A door a job waits at, shared with it, as a call to an offline share
// holds its thread: open or not, the job goes on after ten seconds, and
// says which.
struct Door {
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  // Waits for Open, ten seconds at most; false when it never came.
  bool WaitOpen() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 10s, [&] { return open; });
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  std::atomic<bool> reached{false}, passed{false}, timedOut{false};
};

void WaitUntil(const std::atomic<bool>& flag) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!flag && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(flag);
}

TEST(ThreadWorker, RunsEachJobOnAThreadOfItsOwnAndJoinWaitsForItsEnd) {
  ThreadWorker worker;
  const std::thread::id owner = std::this_thread::get_id();
  for (int i = 0; i < 2; ++i) {  // one after another on the same worker
    const auto door = std::make_shared<Door>();
    std::thread::id ran;
    worker.Start([door, &ran] {
      ran = std::this_thread::get_id();
      door->reached = true;
      door->timedOut = !door->WaitOpen();
      door->passed = true;
    });
    WaitUntil(door->reached);
    EXPECT_FALSE(door->passed);
    door->Open();
    worker.Join();
    EXPECT_TRUE(door->passed) << "ended before Join returned";
    EXPECT_FALSE(door->timedOut);
    EXPECT_NE(ran, owner);
  }
}

TEST(ThreadWorker, AnAbandonedJobGoesOnAloneAndAnotherCanStart) {
  const auto stuck = std::make_shared<Door>();
  std::atomic<int> passed{0};
  auto job = [door = stuck, &passed] {
    door->reached = true;
    if (!door->WaitOpen()) door->timedOut = true;
    ++passed;
  };
  {
    ThreadWorker worker;
    worker.Start(job);
    WaitUntil(stuck->reached);
    worker.Abandon();
    std::atomic<bool> next{false};
    worker.Start([&next] { next = true; });
    worker.Join();
    EXPECT_TRUE(next);
    worker.Start(job);  // held as the worker goes: let go too
  }
  EXPECT_EQ(passed, 0) << "neither was waited for";
  EXPECT_TRUE(ThreadWorker::AnyRunning()) << "the program's end is told of them";
  EXPECT_FALSE(stuck->timedOut);
  stuck->Open();
  // Each thread ends, letting go of what its job held.
  const auto end = std::chrono::steady_clock::now() + 5s;
  while ((passed < 2 || stuck.use_count() > 2 || ThreadWorker::AnyRunning()) &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(1ms);
  EXPECT_EQ(passed, 2);
  EXPECT_FALSE(ThreadWorker::AnyRunning());
  EXPECT_EQ(stuck.use_count(), 2) << "the test's own and job's";
}

// The window's listings all go through the watched view: it must pass on
// everything the view says of an entry, or folders are neither put first nor
// entered.
TEST(WatchedFileSystemView, ListsExactlyWhatTheViewItWatchesLists) {
  FakeFileSystem fs;
  fs.Folder(L"C:\\a", {L".", L"..", L"z.txt", L"sub", L"link", L"b.txt"})
      .Folder(L"C:\\a\\sub", {L"deep.txt"})
      .Link(L"C:\\a\\link");
  FakeCollator collator;
  tests::FakeExplorerOrder explorer;
  for (const bool subfolders : {false, true}) {
    for (const auto order :
         {setting::ListingOrder::kFileSystem, setting::ListingOrder::kExplorer}) {
      setting::TSetting setting;
      setting.Order = order;
      setting.Subfolders = subfolders;
      ListingBuilder bare(fs, collator, OptionsFor(setting, explorer));
      bare.AddPath(L"C:\\a");
      ListingControl control;
      WatchedFileSystemView watched(fs, control);
      ListingBuilder through(watched, collator, OptionsFor(setting, explorer));
      through.AddPath(L"C:\\a");
      const Lines expected = bare.Finish().Lines();
      EXPECT_EQ(through.Finish().Lines(), expected) << subfolders << static_cast<int>(order);
      EXPECT_EQ(control.Listed(), subfolders ? 5u : 4u);
    }
  }
}

TEST(WatchedFileSystemView, PassesTheAnswersOnAndStopsAtTheNextQuestionOnceCancelled) {
  FakeFileSystem fs;
  fs.Folder(L"C:\\a", {L"x"}).File(L"C:\\f.txt");
  ListingControl control;
  WatchedFileSystemView watched(fs, control);
  EXPECT_TRUE(watched.IsFolder(L"C:\\a"));
  EXPECT_FALSE(watched.IsFolder(L"C:\\f.txt"));
  EXPECT_EQ(control.Listed(), 1u);
  control.Cancel();
  EXPECT_THROW(watched.IsFolder(L"C:\\a"), ListingCancelled);
  FakeCollator collator;
  ListingBuilder builder(watched, collator);
  EXPECT_THROW(builder.AddPath(L"C:\\a"), ListingCancelled);
  EXPECT_TRUE(fs.patterns.empty());  // not even started
  control.Reset();
  EXPECT_EQ(control.Listed(), 0u);
  EXPECT_FALSE(control.Cancelled());
}

TEST(ListingQueue, KeepsEachDropApartInTheOrderTheyCameAndNoEmptyOnes) {
  ListingQueue queue;
  queue.Push({L"C:\\drop"});
  queue.Push({});
  queue.Push({L"C:\\paste1", L"C:\\paste2"});
  queue.Push({L"C:\\handover"});
  ASSERT_EQ(queue.Size(), 3u);
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\drop"}));
  queue.Push({L"C:\\later"});
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\paste1", L"C:\\paste2"}));
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\handover"}));
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\later"}));
  EXPECT_TRUE(queue.Empty());
  queue.Push({L"C:\\x"});
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace mirelon::listing
