#pragma once
// Where a listing runs: on a thread beside the owner's, so that the
// window's thread keeps answering its messages while the file system is
// asked. One job at a time. The job owns, or shares, all it uses: a job
// stuck inside one call of the file system (an offline share can hold one
// for a minute) is let go rather than waited for, and finishes, or is ended
// with the process, on its own.
#include <functional>
#include <thread>

namespace mirelon::listing {

class ListingWorker {
 public:
  using Job = std::function<void()>;
  virtual ~ListingWorker() = default;
  // Runs job beside the caller; only when no job is held. Throws when it
  // cannot (the system has no thread for it), and then holds none.
  virtual void Start(Job job) = 0;
  // Waits for the job held, one that has said it is done, to be gone; then
  // none is held.
  virtual void Join() noexcept = 0;
  // Lets the job held go on alone, never waited for; then none is held.
  virtual void Abandon() noexcept = 0;
};

// The program's worker: a thread for each job.
class ThreadWorker final : public ListingWorker {
 public:
  ThreadWorker() = default;
  ThreadWorker(const ThreadWorker&) = delete;
  ThreadWorker& operator=(const ThreadWorker&) = delete;
  ~ThreadWorker() override { Abandon(); }

  void Start(Job job) override;
  void Join() noexcept override;
  void Abandon() noexcept override;

  // Whether a job of any worker of the process has not yet returned: one
  // let go may still be inside a call of the file system.
  static bool AnyRunning() noexcept;

 private:
  std::thread thread_;
};

}  // namespace mirelon::listing
