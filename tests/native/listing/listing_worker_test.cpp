// A listing beside the window's thread: the worker that runs it, how it is
// cancelled and counted, and the queue of those waiting their turn.
#include "listing/listing_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "fakes/file_system.h"
#include "listing/listing_builder.h"
#include "listing/listing_queue.h"

namespace mirelon::listing {
namespace {

using namespace std::chrono_literals;
using mirelon::testing::FakeCollator;
using mirelon::testing::FakeFileSystem;
using Lines = std::vector<std::wstring>;

// How often the worker said a listing ended, and a wait for the next time.
class Finished {
 public:
  void operator()() {
    const std::lock_guard lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  // True when the count reached n within a few seconds.
  bool WaitFor(int n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [&] { return count_ >= n; });
  }
  int Count() {
    const std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// A folder whose enumeration goes on until the listing is stopped: a name
// every millisecond, and a flag once the first has been handed on. One
// that is never stopped fails the listing after a few seconds, so that a
// worker that does not stop it (or runs it on the caller's thread) fails
// its test instead of hanging it.
class EndlessFolder final : public FileSystemView {
 public:
  bool IsFolder(std::wstring_view) override { return true; }
  bool Enumerate(std::wstring_view, EntrySink& sink) override {
    const auto end = std::chrono::steady_clock::now() + 3s;
    for (unsigned i = 0; std::chrono::steady_clock::now() < end; ++i) {
      sink.OnEntry({i % 2 ? L"." : L"name", EntryKind::kFile, std::nullopt});
      started = true;
      std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("never stopped");
  }
  std::optional<FolderId> Identify(std::wstring_view) override { return std::nullopt; }
  std::atomic<bool> started{false};
};

base::LineList ListEndless(EndlessFolder& fs, ListingControl& control) {
  FakeCollator collator;
  WatchedFileSystemView watched(fs, control);
  ListingBuilder builder(watched, collator);
  builder.AddPath(L"C:\\big");
  return builder.Finish();
}

void WaitUntil(const std::atomic<bool>& flag) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!flag && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(flag);
}

TEST(ListingWorker, RunsOnAThreadOfItsOwnAndHandsBackTheListingOnce) {
  Finished finished;
  ListingWorker worker(std::ref(finished));
  const std::thread::id owner = std::this_thread::get_id();
  std::thread::id ran;
  FakeFileSystem fs;
  fs.Folder(L"C:\\a", {L".", L"..", L"x", L"y"}).File(L"C:\\f.txt");
  worker.Start([&](ListingControl& control) {
    ran = std::this_thread::get_id();
    FakeCollator collator;
    WatchedFileSystemView watched(fs, control);
    ListingBuilder builder(watched, collator);
    builder.AddPath(L"C:\\a");
    builder.AddPath(L"C:\\f.txt");
    return builder.Finish();
  });
  EXPECT_TRUE(worker.Busy());
  ASSERT_TRUE(finished.WaitFor(1));
  EXPECT_TRUE(worker.Ended());
  EXPECT_TRUE(worker.Busy());      // until its outcome is taken
  EXPECT_EQ(worker.Listed(), 3u);  // x, y and the loose f.txt; not the dot entries
  ListingWorker::Outcome outcome = worker.Finish();
  EXPECT_FALSE(worker.Busy());
  EXPECT_NE(ran, owner);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.listing.Lines(),
            (Lines{L"[C:\\a]", L"", L"x", L"y", L"", std::wstring(kSeparatorLine), L"", L"[C:]",
                   L"", L"f.txt"}));

  // The next starts afresh: its own count, not cancelled by the last.
  worker.Start([](ListingControl& control) {
    control.AddListed(1);
    return base::LineList{};
  });
  ASSERT_TRUE(finished.WaitFor(2));
  EXPECT_EQ(worker.Listed(), 1u);
  EXPECT_FALSE(worker.Finish().cancelled);
  EXPECT_EQ(finished.Count(), 2);
}

TEST(ListingWorker, CancelStopsAListingAtItsNextNameAndLeavesNothingToDeliver) {
  Finished finished;
  ListingWorker worker(std::ref(finished));
  EndlessFolder fs;
  worker.Start([&](ListingControl& control) { return ListEndless(fs, control); });
  WaitUntil(fs.started);
  EXPECT_FALSE(worker.Ended());
  worker.Cancel();
  const std::size_t listed = worker.Listed();
  ASSERT_TRUE(finished.WaitFor(1));
  // A name already on its way may still count; none after it.
  EXPECT_LE(worker.Listed(), listed + 1);
  const ListingWorker::Outcome outcome = worker.Finish();
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.listing.Count(), 0u);
  EXPECT_FALSE(outcome.error);
}

TEST(ListingWorker, ACancelAfterTheWorkWasDoneStillCountsUntilTheOutcomeIsTaken) {
  Finished finished;
  ListingWorker worker(std::ref(finished));
  worker.Start([](ListingControl&) {
    base::LineList lines;
    lines.Add(L"done");
    return lines;
  });
  ASSERT_TRUE(finished.WaitFor(1));
  worker.Cancel();
  const ListingWorker::Outcome outcome = worker.Finish();
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.listing.Count(), 0u);
}

TEST(ListingWorker, AnErrorOnTheWorkerIsCarriedToTheOwner) {
  Finished finished;
  ListingWorker worker(std::ref(finished));
  worker.Start([](ListingControl&) -> base::LineList { throw std::runtime_error("disk on fire"); });
  ASSERT_TRUE(finished.WaitFor(1));
  const ListingWorker::Outcome outcome = worker.Finish();
  EXPECT_FALSE(outcome.cancelled);
  ASSERT_TRUE(outcome.error);
  EXPECT_THROW(std::rethrow_exception(outcome.error), std::runtime_error);
}

TEST(ListingWorker, GoingAwayStopsTheRunningListingAndWaitsForIt) {
  Finished finished;
  EndlessFolder fs;
  std::atomic<bool> returned{false};
  const auto start = std::chrono::steady_clock::now();
  {
    ListingWorker worker(std::ref(finished));
    worker.Start([&](ListingControl& control) {
      try {
        return ListEndless(fs, control);
      } catch (...) {
        returned = true;
        throw;
      }
    });
    WaitUntil(fs.started);
  }
  EXPECT_TRUE(returned);  // the thread had ended before the worker was gone
  EXPECT_EQ(finished.Count(), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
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
  testing::FakeExplorerOrder explorer;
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
  queue.Add({L"C:\\drop"});
  queue.Add({});
  queue.Add({L"C:\\paste1", L"C:\\paste2"});
  queue.Add({L"C:\\handover"});
  ASSERT_EQ(queue.Size(), 3u);
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\drop"}));
  queue.Add({L"C:\\later"});
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\paste1", L"C:\\paste2"}));
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\handover"}));
  EXPECT_EQ(queue.TakeFirst(), (Lines{L"C:\\later"}));
  EXPECT_TRUE(queue.Empty());
  queue.Add({L"C:\\x"});
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace mirelon::listing
