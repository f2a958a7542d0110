/*
 * Holds the constants and packing functions shared by the code that makes window messages and the
 * code that reads them. The MAKE functions join two 16-bit halves into one parameter, and the GET
 * functions take them apart again, restoring the sign where a half can be negative. Everything is
 * constexpr, so the header can be included anywhere without defining storage.
 */
#pragma once

#include "Platform/System/WinDef.h"

// Window message numbers, virtual-key codes and the packing of wParam and lParam, with the values
// of the Windows interfaces.

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
// wParam is one of the SIZE_ values; lParam holds the width in its low word and the height in its
// high word.
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_CLOSE = 0x0010;
// Belongs to the thread and not to a window: PostQuitMessage queues it with a null window, so
// DispatchMessageW passes it to no procedure.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_INPUT = 0x00FF;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
// Replaces WM_KEYDOWN for F10 and for keys pressed with Alt, so a handler that watches WM_KEYDOWN
// alone does not see those.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// Its lParam is in screen coordinates, whereas the move and button messages use client
// coordinates.
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_XBUTTONDOWN = 0x020B;
constexpr UINT WM_XBUTTONUP = 0x020C;
constexpr UINT WM_XBUTTONDBLCLK = 0x020D;

// wParam of WM_SIZE.
constexpr WPARAM SIZE_RESTORED = 0;
// Comes with an lParam of 0, so it has to be tested before the size is read.
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// Key and button flags in the low word of a mouse message's wParam.
constexpr WORD MK_LBUTTON = 0x0001;
constexpr WORD MK_RBUTTON = 0x0002;
// The flags are single bits joined with OR: the left button with Shift is 0x0005.
constexpr WORD MK_SHIFT = 0x0004;
constexpr WORD MK_CONTROL = 0x0008;
constexpr WORD MK_MBUTTON = 0x0010;
constexpr WORD MK_XBUTTON1 = 0x0020;
constexpr WORD MK_XBUTTON2 = 0x0040;

// High word of the wParam of WM_XBUTTONDOWN and WM_XBUTTONUP.
constexpr WORD XBUTTON1 = 0x0001;
// Not to be mixed up with MK_XBUTTON2: when this button goes down, the high word is 0x0002 and the
// low word contains 0x0040.
constexpr WORD XBUTTON2 = 0x0002;

// One notch of the wheel.
constexpr short WHEEL_DELTA = 120;

// Virtual-key codes. Letters and digits are their upper-case ASCII codes ('A' 65 to 'Z' 90,
// '0' 48 to '9' 57) and have no names of their own.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_XBUTTON1 = 0x05;
constexpr int VK_XBUTTON2 = 0x06;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
// VK_PRIOR and VK_NEXT are Page Up and Page Down.
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_LWIN = 0x5B;
constexpr int VK_RWIN = 0x5C;
constexpr int VK_APPS = 0x5D;
constexpr int VK_NUMPAD0 = 0x60;
// VirtualKeys.cpp counts up from here, so 1 to 9 have to stay consecutive.
constexpr int VK_NUMPAD1 = 0x61;
constexpr int VK_NUMPAD2 = 0x62;
constexpr int VK_NUMPAD3 = 0x63;
constexpr int VK_NUMPAD4 = 0x64;
constexpr int VK_NUMPAD5 = 0x65;
constexpr int VK_NUMPAD6 = 0x66;
constexpr int VK_NUMPAD7 = 0x67;
constexpr int VK_NUMPAD8 = 0x68;
constexpr int VK_NUMPAD9 = 0x69;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
// F1 to F12 have to stay consecutive as well: VK_F1 + 9 is VK_F10 (0x79).
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
// On a US layout the numbered OEM keys are 1 semicolon, 2 slash, 3 backquote, 4 left bracket, 5
// backslash, 6 right bracket and 7 quote.
constexpr int VK_OEM_1 = 0xBA;
constexpr int VK_OEM_PLUS = 0xBB;
constexpr int VK_OEM_COMMA = 0xBC;
constexpr int VK_OEM_MINUS = 0xBD;
constexpr int VK_OEM_PERIOD = 0xBE;
constexpr int VK_OEM_2 = 0xBF;
constexpr int VK_OEM_3 = 0xC0;
constexpr int VK_OEM_4 = 0xDB;
constexpr int VK_OEM_5 = 0xDC;
constexpr int VK_OEM_6 = 0xDD;
constexpr int VK_OEM_7 = 0xDE;
constexpr int VK_OEM_102 = 0xE2;

// The packing helpers of the Windows headers, as functions.
constexpr WORD LOWORD(ULONG_PTR aValue)
{
	return static_cast<WORD>(aValue & 0xFFFF);
}

constexpr WORD HIWORD(ULONG_PTR aValue)
{
	// The mask drops whatever lies above bit 31 where the parameter is wider than 32 bits.
	return static_cast<WORD>((aValue >> 16) & 0xFFFF);
}

constexpr LPARAM MAKELPARAM(WORD aLow, WORD aHigh)
{
	// Both halves become DWORD before the shift, so a high word of 0x8000 or more does not run
	// into the sign bit of an int. 800 and 600 give 0x02580320.
	return static_cast<LPARAM>(static_cast<DWORD>(aLow) | (static_cast<DWORD>(aHigh) << 16));
}

constexpr WPARAM MAKEWPARAM(WORD aLow, WORD aHigh)
{
	return static_cast<WPARAM>(static_cast<DWORD>(aLow) | (static_cast<DWORD>(aHigh) << 16));
}

constexpr int GET_X_LPARAM(LPARAM aValue)
{
	// The cast to SHORT restores the sign: 0xFFFB reads as -5, while LOWORD alone would give
	// 65531.
	return static_cast<SHORT>(LOWORD(static_cast<ULONG_PTR>(aValue)));
}

constexpr int GET_Y_LPARAM(LPARAM aValue)
{
	return static_cast<SHORT>(HIWORD(static_cast<ULONG_PTR>(aValue)));
}

constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM aValue)
{
	// Signed, and not necessarily a multiple of WHEEL_DELTA, since fine wheels send parts of a
	// notch.
	return static_cast<SHORT>(HIWORD(aValue));
}

constexpr WORD GET_KEYSTATE_WPARAM(WPARAM aValue)
{
	return LOWORD(aValue);
}

constexpr WORD GET_XBUTTON_WPARAM(WPARAM aValue)
{
	// Meaningful for the WM_XBUTTON messages; in WM_MOUSEWHEEL the same word is the wheel delta.
	return HIWORD(aValue);
}
