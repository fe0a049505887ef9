// sort_bench: the loose-file sort, timed in-process. The real sort
// (listing::SortNames over listing::win32::SortKeyCollator's keys) against a plain
// std::sort that asks CompareStringW for every comparison, on the same names,
// alternating the two. Both must give the same order up to names that
// compare equal, or the figures mean nothing: that is checked after timing.
//
//   sort_bench.exe ROUNDS COUNT...
//
// One line per count:
//   sort: names=<n> real_ms=<median> plain_ms=<median> ratio=<real/plain> check=ok|FAILED ...
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "listing/name_sort.h"
#include "listing/win32/sort_key_collator.h"
#include "median.h"

namespace {

// Loose-file names as people make them: ASCII with digits, hyphens,
// apostrophes and case variants, Japanese in kana, kanji and half-width
// katakana, full-width letters and digits. Everything can be written in code
// page 932, as a dropped name always can. Many names collide when case is
// ignored, so ties are common.
std::vector<std::wstring> MakeNames(std::size_t count, unsigned seed) {
  static const wchar_t* const kStems[] = {L"report",
                                          L"Report",
                                          L"REPORT",
                                          L"re-port",
                                          L"rep'ort",
                                          L"notes",
                                          L"Notes",
                                          L"o'neil",
                                          L"co-op",
                                          L"coop",
                                          L"Coop",
                                          L"file",
                                          L"File",
                                          L"IMG",
                                          L"img",
                                          L"a",
                                          L"B",
                                          L"zz-top",
                                          L"写真",
                                          L"しゃしん",
                                          L"シャシン",
                                          L"ｼｬｼﾝ",
                                          L"ファイル",
                                          L"ふぁいる",
                                          L"報告書",
                                          L"議事録",
                                          L"日本語",
                                          L"データ",
                                          L"でーた",
                                          L"ミレロン",
                                          L"ＡＢＣ",
                                          L"ａｂｃ",
                                          L"ABC",
                                          L"abc",
                                          L"１２３",
                                          L"123",
                                          L"Ｒｅｐｏｒｔ",
                                          L"新しいフォルダー",
                                          L"見積り",
                                          L"会議"};
  static const wchar_t* const kSeparators[] = {L"", L"", L"-", L"_", L"'", L" ", L" - ", L"（"};
  static const wchar_t* const kExtensions[] = {L".txt",  L".TXT", L".jpg", L".JPG",    L".docx",
                                               L".xlsx", L".pdf", L"",     L".tar.gz", L".ｔｘｔ"};
  std::mt19937 random(seed);
  auto pick = [&](const auto& table) { return table[random() % (sizeof table / sizeof table[0])]; };
  std::vector<std::wstring> names;
  names.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::wstring name = pick(kStems);
    if (random() % 4 == 0) name += pick(kStems);
    name += pick(kSeparators);
    std::wstring number = std::to_wstring(random() % (random() % 2 ? 100 : 100000));
    if (random() % 8 == 0)
      for (wchar_t& c : number) c = static_cast<wchar_t>(c - L'0' + L'０');
    name += number;
    name += pick(kExtensions);
    names.push_back(std::move(name));
  }
  return names;
}

int Compare(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(),
                          static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
}

void PlainSort(std::vector<std::wstring>& names) {
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    return Compare(a, b) == CSTR_LESS_THAN;
  });
}

template <typename Sort>
double TimeMs(const std::vector<std::wstring>& names, Sort sort, std::vector<std::wstring>& out) {
  out = names;  // the copy is not timed
  const auto start = std::chrono::steady_clock::now();
  sort(out);
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Empty when real is a correct order: the same names as the input, every
// neighbour in order under CompareStringW, and position by position equal to
// the plain sort's order (so the two differ at most among equal names).
std::string Check(const std::vector<std::wstring>& input, const std::vector<std::wstring>& real,
                  const std::vector<std::wstring>& plain) {
  std::vector<std::wstring> a = input, b = real;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) return "names lost or changed";
  std::size_t descents = 0, differences = 0;
  for (std::size_t i = 0; i + 1 < real.size(); ++i)
    if (Compare(real[i], real[i + 1]) == CSTR_GREATER_THAN) ++descents;
  for (std::size_t i = 0; i < real.size(); ++i)
    if (Compare(real[i], plain[i]) != CSTR_EQUAL) ++differences;
  if (descents == 0 && differences == 0) return {};
  return std::to_string(descents) + " neighbours out of order, " + std::to_string(differences) +
         " places unequal to the plain sort";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: sort_bench.exe ROUNDS COUNT...\n", stderr);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const mirelon::listing::win32::SortKeyCollator collator;
  int status = 0;
  for (int arg = 2; arg < argc; ++arg) {
    const std::size_t count = std::strtoul(argv[arg], nullptr, 10);
    const std::vector<std::wstring> names =
        MakeNames(count, 20240601u + static_cast<unsigned>(count));
    std::vector<double> realMs, plainMs;
    std::vector<std::wstring> real, plain;
    for (int r = 0; r < rounds; ++r) {
      // Alternate which goes first, so neither always runs on a warmer machine.
      auto runReal = [&] {
        realMs.push_back(TimeMs(
            names, [&](auto& v) { mirelon::listing::SortNames(v, collator); }, real));
      };
      auto runPlain = [&] { plainMs.push_back(TimeMs(names, PlainSort, plain)); };
      if (r % 2) {
        runPlain();
        runReal();
      } else {
        runReal();
        runPlain();
      }
    }
    const std::string problem = Check(names, real, plain);
    const double realMedian = Median(realMs), plainMedian = Median(plainMs);
    std::printf("sort: names=%zu real_ms=%.1f plain_ms=%.1f ratio=%.3f check=%s%s\n", count,
                realMedian, plainMedian, realMedian / plainMedian,
                problem.empty() ? "ok" : "FAILED ", problem.c_str());
    if (!problem.empty()) status = 1;
  }
  return status;
}
