#pragma once

#include <cstddef>
#include <cstdint>

// The scalar types of the Windows interfaces, with their 64-bit Windows sizes (LONG stays 32-bit,
// pointer-sized integers are 64-bit), so code written against them reads and packs as designed.

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using INT = int;
using UINT = unsigned int;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using SIZE_T = std::size_t;
using UINT_PTR = std::uint64_t;
using ULONG_PTR = std::uint64_t;
using LONG_PTR = std::int64_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using HANDLE = void*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef WINAPI
#define WINAPI
#endif
#ifndef CALLBACK
#define CALLBACK
#endif

static_assert(sizeof(LONG) == 4 && sizeof(WPARAM) == 8 && sizeof(LPARAM) == 8);
