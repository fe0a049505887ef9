// What Mirelon.exe carries besides its code: the version record as
// Explorer shows it, the icon in its four sizes, and the manifest. The
// version is the one of the top CMakeLists.txt, as mirelon_version.h has it.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mirelon_version.h"

namespace {

// A UTF-8 byte never yields more than one UTF-16 unit, so the byte count is a large enough buffer;
// ミ takes 3 bytes but 1 unit. The resize then trims the string to the units written.
std::wstring ProgramPath() {
  std::string built = MIRELON_EXE;  // the build tree's path, as Wine's Z: drive shows it
  std::wstring path(built.size(), L'\0');
  path.resize(static_cast<std::size_t>(
      ::MultiByteToWideChar(CP_UTF8, 0, built.data(), static_cast<int>(built.size()), path.data(),
                            static_cast<int>(path.size()))));
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

// Maps the program as data, so none of its code runs. Pointers from LockResource point into this
// mapping and die with it, so a Module must outlive them.
struct Module {
  HMODULE handle = ::LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ~Module() {
    if (handle) ::FreeLibrary(handle);
  }
};

TEST(ProgramResources, VersionRecordAsTheProgramIsKnown) {
  const std::wstring path = ProgramPath();
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version record";
  // VerQueryValueW hands out pointers into this buffer, so it has to stay alive and unchanged
  // until the last check.
  std::vector<char> data(size);
  ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, data.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\\\", reinterpret_cast<void**>(&fixed), &length));
  constexpr DWORD kParts[] = {MIRELON_VERSION_NUMBERS};
  EXPECT_EQ(fixed->dwFileVersionMS, kParts[0] << 16 | kParts[1]);
  EXPECT_EQ(fixed->dwFileVersionLS, kParts[2] << 16 | kParts[3]);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\\\VarFileInfo\\\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
  EXPECT_EQ(translation->language, 0x0411) << "a Japanese language block";

  auto text = [&](const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT chars = 0;
    const std::wstring key = std::wstring(L"\\\\StringFileInfo\\\\041104B0\\\\") + name;
    // A missing string becomes a visible value, so its comparison fails by name and the remaining
    // ones still run.
    if (!::VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &chars))
      return std::wstring(L"<missing>");
    return std::wstring(value);
  };
  // The empty wide literal makes the narrow one from the macro wide when the two are joined.
  EXPECT_EQ(text(L"FileVersion"), L"" MIRELON_FILE_VERSION);
  EXPECT_EQ(text(L"ProductVersion"), L"" MIRELON_VERSION);
  EXPECT_EQ(text(L"FileDescription"), L"フォルダ直下の内容を取得します。");
  EXPECT_EQ(text(L"ProductName"), L"ミレロン");
  EXPECT_EQ(text(L"InternalName"), L"ミレロン");
  EXPECT_EQ(text(L"OriginalFilename"), L"Mirelon.exe");
  EXPECT_EQ(text(L"LegalCopyright"), L"" MIRELON_COPYRIGHT);
}

#pragma pack(push, 2)
// Packed to 2 bytes, an entry takes 14; default alignment would pad it to 16 and misread every
// entry after the first.
struct IconDirEntry {  // an entry of an RT_GROUP_ICON resource
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
// The header takes 6 bytes and count entries follow it, of which the array declares just the
// first: entry 1 starts at byte 20.
struct IconDir {
  WORD reserved, type, count;
  IconDirEntry entries[1];
};
#pragma pack(pop)

TEST(ProgramResources, IconInFourSizesOf32BitColourAndAManifest) {
  Module module;
  ASSERT_TRUE(module.handle);
  HRSRC group = ::FindResourceW(module.handle, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
  ASSERT_TRUE(group);
  const auto* dir =
      static_cast<const IconDir*>(::LockResource(::LoadResource(module.handle, group)));
  ASSERT_TRUE(dir);
  std::set<int> sizes;
  for (WORD i = 0; i < dir->count; ++i) {
    const IconDirEntry& e = dir->entries[i];
    sizes.insert(e.width == 0 ? 256 : e.width);  // 0 means 256
    EXPECT_EQ(e.bitCount, 32) << "size " << int(e.width);
  }
  // A set ignores the order of the images and any repeated size.
  EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));

  HRSRC manifest = ::FindResourceW(module.handle, MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_TRUE(manifest);
  // Resource data carries no terminator of its own, so the length comes from SizeofResource.
  const std::string xml(
      static_cast<const char*>(::LockResource(::LoadResource(module.handle, manifest))),
      ::SizeofResource(module.handle, manifest));
  EXPECT_NE(
      xml.find(R"(<assemblyIdentity type="win32" name="Mirelon" version=")" MIRELON_FILE_VERSION
               R"(")"),
      std::string::npos)
      << xml;
}

}  // namespace
