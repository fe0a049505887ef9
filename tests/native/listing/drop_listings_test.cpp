// The road of a drop from "paths arrived" to "listing delivered", as the
// main window drives it, run deterministically: a worker that runs its job
// only when the test says (a listing stuck in the file system is one it
// never runs), a clock the test moves, and delivery into memory.
#include "listing/drop_listings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/app_error.h"
#include "base/messages.h"
#include "fakes/file_system.h"
#include "listing/listing_builder.h"

namespace mirelon::listing {
namespace {

using namespace std::chrono_literals;
using Paths = DropListings::Paths;

// A lister made of a function, as each test lists its own way.
template <class F>
std::shared_ptr<DropLister> ListerOf(F list) {
  class FunctionLister final : public DropLister {
   public:
    explicit FunctionLister(F f) : list_(std::move(f)) {}
    base::LineList List(const Paths& paths, const setting::TSetting& setting,
                        ListingControl& control) override {
      return list_(paths, setting, control);
    }

   private:
    F list_;
  };
  return std::make_shared<FunctionLister>(std::move(list));
}

class NoProfiles final : public setting::ProfileOpener {
 public:
  std::unique_ptr<setting::ProfileStore> Open(const std::wstring&) override { return nullptr; }
};

class NoFiles final : public setting::ExistenceChecks {
 public:
  bool FolderExists(const std::wstring&) override { return false; }
  bool FileExists(const std::wstring&) override { return false; }
};

class HandClock final : public SteadyClock {
 public:
  TimePoint Now() const override { return now; }
  TimePoint now{};
};

// Holds the job it is given until Run; refuses to start while refuse is set.
class HandWorker final : public ListingWorker {
 public:
  void Start(Job next) override {
    ++starts;
    EXPECT_FALSE(job) << "one job at a time";
    if (refuse)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    job = std::move(next);
  }
  void Join() noexcept override {
    EXPECT_TRUE(ran) << "joined only once it has ended";
    job = nullptr;
    ran = false;
  }
  void Abandon() noexcept override {
    abandoned = std::move(job);
    ran = false;
  }
  // The job's listing runs now, on this thread, and ends.
  void Run() {
    ASSERT_TRUE(job);
    ASSERT_FALSE(ran);
    ran = true;
    job();
  }

  Job job, abandoned;
  bool ran = false;
  bool refuse = false;
  int starts = 0;
};

// Each file written, by its path.
class MemoryDelivery final : public ListingDelivery {
 public:
  explicit MemoryDelivery(std::map<std::wstring, std::wstring>& files, bool fail)
      : files_(files), fail_(fail) {}
  void WriteListingFile(const std::wstring& path, const base::TextPieces& text) override {
    if (fail_) throw base::AppError(L"書けません");
    std::wstring& file = files_[path];
    for (const std::wstring& piece : text) file += piece;
  }
  void WriteUtf8ListingFile(const std::wstring& path, const base::TextPieces& text) override {
    WriteListingFile(path, text);
  }
  void CopyToClipboard(const base::TextPieces&) override {}
  void StartEditor(std::wstring_view, const std::wstring&) override {}

 private:
  std::map<std::wstring, std::wstring>& files_;
  bool fail_;
};

// The owner's side: the settings, the worker and the clock, the wake-ups
// asked for, and the files delivered. The listing of a drop is its paths,
// a line each, and the folder it began with; a path "失敗" fails it, and it
// stops where a cancel tells it to.
class Road : public ::testing::Test {
 protected:
  static std::shared_ptr<DropLister> Lister() {
    return ListerOf(
        [](const Paths& paths, const setting::TSetting& setting, ListingControl& control) {
          base::LineList lines;
          lines.Add(L"in " + setting.Folder);
          for (const std::wstring& path : paths) {
            control.StopIfCancelled();
            if (path == L"失敗") throw base::AppError(L"読めません");
            control.AddListed(1);
            lines.Add(path);
          }
          return lines;
        });
  }
  DropListings::Hooks Hooks() {
    return {[this] {
              ++wakes;
              return wakesPost;
            },
            [this] { return std::make_unique<MemoryDelivery>(files, failDelivery); }};
  }
  // What the window shows of a listing of paths begun in folder.
  static std::wstring Listed(const std::wstring& folder, const Paths& paths) {
    std::wstring text = L"in " + folder + L"\r\n";
    for (const std::wstring& path : paths) text += path + L"\r\n";
    return text;
  }
  std::wstring File(const std::wstring& folder, int number) {
    return OutputFilePath(folder, number);
  }
  // The wake-up answered as the window answers it.
  void Wake() { listings.Wake(true); }

  NoProfiles profiles;
  NoFiles existence;
  setting::SettingStore store{L"C:\\app\\Mirelon.exe", L"C:\\tmp", profiles, existence};
  HandWorker worker;
  HandClock clock;
  int wakes = 0;
  bool wakesPost = true;
  bool failDelivery = false;
  std::map<std::wstring, std::wstring> files;
  DropListings listings{store, Lister(), Hooks(), worker, clock, 500ms};
};

TEST_F(Road, OneListingAtATimeInArrivalOrderEachWithTheSettingsItBeganWith) {
  store.FSetting.Folder = L"C:\\out";
  listings.Arrive({L"C:\\a"});
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(worker.starts, 0) << "not on the caller's turn: at the wake-up";
  Wake();
  ASSERT_EQ(worker.starts, 1);
  listings.Arrive({L"C:\\b", L"C:\\c"});
  listings.Arrive({});  // no listing
  store.FSetting.Folder = L"C:\\later";
  listings.Arrive({L"C:\\d"});
  Wake();  // a wake-up while it runs
  EXPECT_EQ(worker.starts, 1) << "one at a time";
  EXPECT_FALSE(listings.Idle());

  worker.Run();
  Wake();
  EXPECT_EQ(files[File(L"C:\\out", 1)], Listed(L"C:\\out", {L"C:\\a"}));
  ASSERT_EQ(worker.starts, 2) << "the next starts as one is delivered";
  worker.Run();
  Wake();
  worker.Run();
  Wake();
  EXPECT_EQ(files[File(L"C:\\later", 2)], Listed(L"C:\\later", {L"C:\\b", L"C:\\c"}));
  EXPECT_EQ(files[File(L"C:\\later", 3)], Listed(L"C:\\later", {L"C:\\d"}));
  EXPECT_EQ(files.size(), 3u);
  EXPECT_EQ(listings.FileNo(), 4);
  EXPECT_TRUE(listings.Idle());
  EXPECT_FALSE(listings.Running());
}

TEST_F(Road, AnErrorIsDeliveredAsItselfAndTheNextListingStartsAtTheFollowingWakeUp) {
  // The listing's own error, then its delivery's.
  for (const bool inDelivery : {false, true}) {
    SCOPED_TRACE(inDelivery);
    failDelivery = inDelivery;
    const int number = listings.FileNo();
    listings.Arrive({inDelivery ? L"C:\\a" : L"失敗"});
    listings.Arrive({L"C:\\b"});
    Wake();
    worker.Run();
    const int before = wakes;
    try {
      Wake();
      ADD_FAILURE() << "no error";
    } catch (const base::AppError& e) {
      EXPECT_EQ(e.Message(), inDelivery ? L"書けません" : L"読めません");
    }
    EXPECT_EQ(listings.FileNo(), number);
    EXPECT_GT(wakes, before) << "a wake-up for the next";
    failDelivery = false;
    Wake();  // the box has gone
    worker.Run();
    Wake();
    EXPECT_EQ(files[File(store.FSetting.Folder, number)],
              Listed(store.FSetting.Folder, {L"C:\\b"}));
    EXPECT_TRUE(listings.Idle());
  }
}

TEST_F(Road, EscCancelsOnlyTheRunningListingWritingNothingAndKeepingItsNumber) {
  // Cancelled while it runs, and after its work is done but before it is
  // delivered.
  for (const bool afterItsWork : {false, true}) {
    SCOPED_TRACE(afterItsWork);
    const int number = listings.FileNo();
    listings.Arrive({L"C:\\a"});
    listings.Arrive({L"C:\\b"});
    Wake();
    if (afterItsWork) worker.Run();
    listings.Cancel();
    if (!afterItsWork) worker.Run();
    Wake();
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(listings.FileNo(), number);
    ASSERT_TRUE(listings.Running()) << "the one waiting goes on";
    worker.Run();
    Wake();
    EXPECT_EQ(files[File(store.FSetting.Folder, number)],
              Listed(store.FSetting.Folder, {L"C:\\b"}));
    EXPECT_EQ(files.size(), 1u);
    files.clear();
  }
}

TEST_F(Road, ADropDuringADialogWaitsBehindItAndAnEndMeanwhileTakesTheCountAwayAtOnce) {
  listings.Arrive({L"C:\\a"});
  listings.Wake(false);  // a dialog is open
  EXPECT_EQ(worker.starts, 0);
  listings.Resume();  // and has gone
  EXPECT_EQ(wakes, 2);
  Wake();
  ASSERT_EQ(worker.starts, 1);

  clock.now += 600ms;
  listings.Tick(true);
  EXPECT_TRUE(listings.Shown().shown);
  listings.Arrive({L"C:\\b"});
  // The listing ends while another dialog (or a box) is open: delivered
  // only after it, but the count and the cursor go at its end.
  worker.Run();
  listings.Wake(false);
  EXPECT_EQ(listings.Shown(), DropListings::Progress{});
  EXPECT_TRUE(files.empty());
  clock.now += 600ms;
  listings.Tick(false);
  EXPECT_EQ(listings.Shown(), DropListings::Progress{});
  EXPECT_TRUE(files.empty());
  EXPECT_EQ(worker.starts, 1);
  listings.Resume();
  Wake();
  EXPECT_EQ(files.size(), 1u);
  EXPECT_EQ(worker.starts, 2);
}

TEST_F(Road, TheCountShowsAfterTheDelayAsTheTimerLooksAndGoesAtTheEnd) {
  int listed = 0;
  DropListings counted(
      store, ListerOf([&](const Paths&, const setting::TSetting&, ListingControl& control) {
        control.AddListed(listed);
        return base::LineList{};
      }),
      Hooks(), worker, clock, 500ms);
  counted.Arrive({L"C:\\a"});
  counted.Wake(true);
  clock.now += 499ms;
  counted.Tick(true);
  EXPECT_EQ(counted.Shown(), DropListings::Progress{}) << "a quick listing shows nothing";
  clock.now += 1ms;
  counted.Tick(true);
  EXPECT_EQ(counted.Shown(), (DropListings::Progress{true, 0}));
  EXPECT_TRUE(counted.Running());
  listed = 1234;
  worker.Run();  // counts, then ends; its wake-up comes later
  EXPECT_EQ(counted.Shown(), (DropListings::Progress{true, 0})) << "changed only by a call";
  counted.Wake(true);
  EXPECT_EQ(counted.Shown(), DropListings::Progress{});
  EXPECT_FALSE(counted.Running());
  EXPECT_EQ(counted.FileNo(), 2);
}

TEST_F(Road, AWakeUpThatCouldNotBePostedIsNotLost) {
  wakesPost = false;  // the window's message queue is full
  listings.Arrive({L"C:\\a"});
  listings.Tick(true);  // no timer runs while nothing does
  EXPECT_EQ(worker.starts, 0);
  listings.Arrive({L"C:\\b"});
  EXPECT_EQ(wakes, 2) << "each arrival asks again";
  wakesPost = true;
  listings.Arrive({L"C:\\c"});
  Wake();
  ASSERT_EQ(worker.starts, 1);
  wakesPost = false;
  worker.Run();  // its end's wake-up is lost
  // The progress timer runs while a listing is not delivered, and finds it.
  ASSERT_TRUE(listings.Running());
  listings.Tick(true);
  EXPECT_EQ(files.size(), 1u);
  EXPECT_EQ(worker.starts, 2) << "and the next starts";
  worker.Run();
  listings.Tick(true);
  worker.Run();
  listings.Tick(true);
  EXPECT_EQ(files[File(store.FSetting.Folder, 3)], Listed(store.FSetting.Folder, {L"C:\\c"}));
  EXPECT_TRUE(listings.Idle());
}

TEST_F(Road, AWorkerThatCannotStartLosesNoDropAndTriesAgainWhenTheNextArrives) {
  worker.refuse = true;
  listings.Arrive({L"C:\\a"});
  try {
    Wake();
    ADD_FAILURE() << "no error";
  } catch (const base::AppError& e) {
    EXPECT_EQ(e.Message(), base::kCannotStartListing);
  }
  EXPECT_FALSE(listings.Idle()) << "still queued";
  EXPECT_FALSE(listings.Running());
  // The box goes: no endless round of boxes, it waits for the next drop.
  const int wakesBefore = wakes;
  listings.Resume();
  EXPECT_EQ(wakes, wakesBefore);
  Wake();
  EXPECT_EQ(worker.starts, 1);

  worker.refuse = false;
  listings.Arrive({L"C:\\b"});
  Wake();
  ASSERT_EQ(worker.starts, 2);
  worker.Run();
  Wake();
  worker.Run();
  Wake();
  EXPECT_EQ(files[File(store.FSetting.Folder, 1)], Listed(store.FSetting.Folder, {L"C:\\a"}));
  EXPECT_EQ(files[File(store.FSetting.Folder, 2)], Listed(store.FSetting.Folder, {L"C:\\b"}));
}

TEST_F(Road, StopLetsAStuckListingGoAndDropsWhatItMakesLater) {
  listings.Arrive({L"C:\\stuck"});
  listings.Arrive({L"C:\\waiting"});
  Wake();
  clock.now += 1s;
  listings.Tick(true);
  ASSERT_TRUE(listings.Shown().shown);
  listings.Stop();  // the job never ran: stuck inside a call
  EXPECT_TRUE(listings.Idle());
  EXPECT_EQ(listings.Shown(), DropListings::Progress{});
  ASSERT_TRUE(worker.abandoned) << "let go, not waited for";
  const int wakesBefore = wakes;
  worker.abandoned();  // the call returns at last
  EXPECT_EQ(wakes, wakesBefore) << "no wake-up after Stop";
  Wake();
  listings.Tick(true);
  EXPECT_TRUE(files.empty());
  EXPECT_EQ(listings.FileNo(), 1);

  // The road goes on for what comes after (the session's end is not the
  // window's close).
  listings.Arrive({L"C:\\after"});
  Wake();
  worker.Run();
  Wake();
  EXPECT_EQ(files[File(store.FSetting.Folder, 1)], Listed(store.FSetting.Folder, {L"C:\\after"}));
}

// The same road on the program's worker, a thread of its own, with the
// system's clock: the wake-up comes from that thread.
class ThreadRoad : public Road {
 protected:
  DropListings::Hooks SignalledHooks() {
    return {[this] {
              const std::lock_guard lock(mutex);
              ++woken;
              changed.notify_all();
              return true;
            },
            [this] { return std::make_unique<MemoryDelivery>(files, false); }};
  }
  // True when the worker's wake-ups reached n within a few seconds.
  bool WaitWoken(int n) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 5s, [&] { return woken >= n; });
  }

  std::mutex mutex;
  std::condition_variable changed;
  int woken = 0;
  ThreadWorker thread;
  SystemSteadyClock systemClock;
};

TEST_F(ThreadRoad, ListsOnTheWorkersThreadAndDeliversOnTheOwners) {
  tests::FakeFileSystem fs;
  fs.Folder(L"C:\\a", {L".", L"..", L"x", L"y"}).File(L"C:\\f.txt");
  const std::thread::id owner = std::this_thread::get_id();
  std::thread::id ran, delivered;
  DropListings road(
      store, ListerOf([&](const Paths& paths, const setting::TSetting&, ListingControl& control) {
        ran = std::this_thread::get_id();
        tests::FakeCollator collator;
        WatchedFileSystemView watched(fs, control);
        ListingBuilder builder(watched, collator);
        for (const std::wstring& path : paths) builder.AddPath(path);
        return builder.Finish();
      }),
      SignalledHooks(), thread, systemClock, 0ms);
  road.Arrive({L"C:\\a", L"C:\\f.txt"});
  road.Wake(true);
  ASSERT_TRUE(WaitWoken(2));  // the arrival's, then the end's from the worker
  road.Tick(true);            // looks at the count
  EXPECT_FALSE(road.Running()) << "the tick found it ended and delivered it";
  EXPECT_NE(ran, owner);
  EXPECT_EQ(files[File(store.FSetting.Folder, 1)], L"[C:\\a]\r\n\r\nx\r\ny\r\n\r\n" +
                                                       std::wstring(kSeparatorLine) +
                                                       L"\r\n\r\n[C:]\r\n\r\nf.txt\r\n");
  EXPECT_EQ(road.FileNo(), 2);
}

TEST_F(ThreadRoad, EscStopsARealListingAtItsNextName) {
  std::atomic<bool> started{false};
  DropListings road(store,
                    ListerOf([&](const Paths&, const setting::TSetting&, ListingControl& control) {
                      // Names until it is stopped; one never stopped fails after a while.
                      const auto end = std::chrono::steady_clock::now() + 5s;
                      while (std::chrono::steady_clock::now() < end) {
                        control.StopIfCancelled();
                        control.AddListed(1);
                        started = true;
                        std::this_thread::sleep_for(1ms);
                      }
                      return base::LineList{};
                    }),
                    SignalledHooks(), thread, systemClock, 0ms);
  road.Arrive({L"C:\\big"});
  road.Wake(true);
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!started && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  road.Tick(true);  // the delay is none here
  EXPECT_TRUE(road.Shown().shown);
  EXPECT_GE(road.Shown().count, 1u) << "the names found so far";
  road.Cancel();
  ASSERT_TRUE(WaitWoken(2));
  EXPECT_LT(std::chrono::steady_clock::now(), end) << "stopped, not run out";
  road.Wake(true);
  EXPECT_TRUE(road.Idle());
  EXPECT_TRUE(files.empty());
  EXPECT_EQ(road.FileNo(), 1);
}

// What a listing stuck in one call shares with it; the call returns when
// the test opens it, or after ten seconds, and says which.
struct StuckCall {
  bool Wait() {
    std::unique_lock lock(mutex);
    reached = true;
    changed.notify_all();
    return changed.wait_for(lock, 10s, [&] { return open; });
  }
  void WaitReached() {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, 5s, [&] { return reached; });
  }
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool reached = false, open = false;
  std::atomic<bool> timedOut{false}, returned{false};
};

TEST_F(ThreadRoad, ACloseNeverWaitsForAListingStuckInACallAndItsLateEndTouchesNothing) {
  const auto call = std::make_shared<StuckCall>();
  auto road = std::make_unique<DropListings>(
      store, ListerOf([call](const Paths&, const setting::TSetting&, ListingControl& control) {
        if (!call->Wait()) call->timedOut = true;
        call->returned = true;
        control.StopIfCancelled();
        return base::LineList{};
      }),
      SignalledHooks(), thread, systemClock, 0ms);
  road->Arrive({L"\\\\offline\\share"});
  road->Arrive({L"C:\\waiting"});
  road->Wake(true);
  call->WaitReached();
  road->Stop();             // the window closes
  const int asked = woken;  // the arrivals'
  EXPECT_FALSE(call->returned) << "Stop returned while the call was still stuck";
  EXPECT_TRUE(road->Idle());
  road.reset();  // and goes, with all it owned
  call->Open();
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (call.use_count() > 1 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(1ms);
  EXPECT_EQ(call.use_count(), 1) << "the job has let go of its listing";
  EXPECT_FALSE(call->timedOut);
  EXPECT_EQ(woken, asked) << "no wake-up reached the owner";
  EXPECT_TRUE(files.empty());
}

}  // namespace
}  // namespace mirelon::listing
