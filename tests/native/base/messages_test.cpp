#include "base/messages.h"

#include <gtest/gtest.h>

namespace mirelon::base {
namespace {

TEST(Messages, ArgumentsTakeThePlacesOfTheMarksInOrder) {
  EXPECT_EQ(base::Format(base::kCannotCreateFile,
                         {L"C:\\a b\\ミレロンfiles1.txt", L"アクセスが拒否されました"}),
            L"ファイル \"C:\\a b\\ミレロンfiles1.txt\" を作成できません。アクセスが拒否されました");
  EXPECT_EQ(base::Format(base::kCannotCreateBitmap, {L"16", L"0"}),
            L"画像のビットマップを作成できません (16×0)");
  // An argument is taken as it is, marks and all.
  EXPECT_EQ(base::Format(base::kCannotWriteSettings, {L"D:\\100%s\\Mirelon.ini"}),
            L"D:\\100%s\\Mirelon.ini に書き込めません");
  // The system gave no text: the message ends where it would begin.
  EXPECT_EQ(base::Format(base::kCannotSetClipboard, {L""}),
            L"クリップボードにテキストを設定できません。");
  EXPECT_EQ(base::Format(base::kWriteError, {}), L"ストリームへの書き込みエラー");
  EXPECT_EQ(base::Format(L"%s and %s", {L"one"}), L"one and %s");
}

}  // namespace
}  // namespace mirelon::base
