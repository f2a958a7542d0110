/*
 * Finds the Windows virtual-key code of an SDL key in steps whose order matters. The top digit row
 * goes by position, then letters and punctuation go by the character the layout gives, and
 * whatever is left goes by position through a table built at compile time. A 0 in the table or
 * from GetPunctuationKey means that there is no match.
 */
#include "Platform/Window/VirtualKeys.h"

#include "Platform/Window/WinMessages.h"

#include <array>

namespace Platform
{
	namespace
	{
		constexpr std::array<int, SDL_NUM_SCANCODES> BuildScancodeTable()
		{
			// Zero-filled, so every scancode not set below has no virtual key.
			std::array<int, SDL_NUM_SCANCODES> table{};
			for (int letter = 0; letter < 26; ++letter)
			{
				table[SDL_SCANCODE_A + letter] = 'A' + letter;
			}
			for (int digit = 1; digit <= 9; ++digit)
			{
				// SDL orders the row 1 to 9 and then 0, so 0 is set apart. For digit 3 the index
				// is SDL_SCANCODE_1 + 2 and the value '3'.
				table[SDL_SCANCODE_1 + digit - 1] = '0' + digit;
			}
			table[SDL_SCANCODE_0] = '0';
			for (int function = 0; function < 12; ++function)
			{
				table[SDL_SCANCODE_F1 + function] = VK_F1 + function;
			}
			for (int digit = 1; digit <= 9; ++digit)
			{
				// The keypad has the same order: digit 7 gives 0x61 + 6 = 0x67, VK_NUMPAD7.
				table[SDL_SCANCODE_KP_1 + digit - 1] = VK_NUMPAD1 + digit - 1;
			}
			table[SDL_SCANCODE_KP_0] = VK_NUMPAD0;

			table[SDL_SCANCODE_RETURN] = VK_RETURN;
			table[SDL_SCANCODE_ESCAPE] = VK_ESCAPE;
			table[SDL_SCANCODE_BACKSPACE] = VK_BACK;
			table[SDL_SCANCODE_TAB] = VK_TAB;
			table[SDL_SCANCODE_SPACE] = VK_SPACE;
			// The punctuation entries follow the US positions and serve only when the layout's
			// character is not one that GetPunctuationKey knows.
			table[SDL_SCANCODE_MINUS] = VK_OEM_MINUS;
			table[SDL_SCANCODE_EQUALS] = VK_OEM_PLUS;
			table[SDL_SCANCODE_LEFTBRACKET] = VK_OEM_4;
			table[SDL_SCANCODE_RIGHTBRACKET] = VK_OEM_6;
			table[SDL_SCANCODE_BACKSLASH] = VK_OEM_5;
			table[SDL_SCANCODE_NONUSHASH] = VK_OEM_5;
			table[SDL_SCANCODE_SEMICOLON] = VK_OEM_1;
			table[SDL_SCANCODE_APOSTROPHE] = VK_OEM_7;
			table[SDL_SCANCODE_GRAVE] = VK_OEM_3;
			table[SDL_SCANCODE_COMMA] = VK_OEM_COMMA;
			table[SDL_SCANCODE_PERIOD] = VK_OEM_PERIOD;
			table[SDL_SCANCODE_SLASH] = VK_OEM_2;
			// No character leads to VK_OEM_102; this entry is its only source.
			table[SDL_SCANCODE_NONUSBACKSLASH] = VK_OEM_102;
			table[SDL_SCANCODE_CAPSLOCK] = VK_CAPITAL;
			table[SDL_SCANCODE_PRINTSCREEN] = VK_SNAPSHOT;
			table[SDL_SCANCODE_SCROLLLOCK] = VK_SCROLL;
			table[SDL_SCANCODE_PAUSE] = VK_PAUSE;
			table[SDL_SCANCODE_INSERT] = VK_INSERT;
			table[SDL_SCANCODE_HOME] = VK_HOME;
			table[SDL_SCANCODE_PAGEUP] = VK_PRIOR;
			table[SDL_SCANCODE_DELETE] = VK_DELETE;
			table[SDL_SCANCODE_END] = VK_END;
			table[SDL_SCANCODE_PAGEDOWN] = VK_NEXT;
			table[SDL_SCANCODE_RIGHT] = VK_RIGHT;
			table[SDL_SCANCODE_LEFT] = VK_LEFT;
			table[SDL_SCANCODE_DOWN] = VK_DOWN;
			table[SDL_SCANCODE_UP] = VK_UP;
			table[SDL_SCANCODE_NUMLOCKCLEAR] = VK_NUMLOCK;
			table[SDL_SCANCODE_KP_DIVIDE] = VK_DIVIDE;
			table[SDL_SCANCODE_KP_MULTIPLY] = VK_MULTIPLY;
			table[SDL_SCANCODE_KP_MINUS] = VK_SUBTRACT;
			table[SDL_SCANCODE_KP_PLUS] = VK_ADD;
			// Same code as the main Enter key, so the code alone cannot tell the two apart.
			table[SDL_SCANCODE_KP_ENTER] = VK_RETURN;
			table[SDL_SCANCODE_KP_PERIOD] = VK_DECIMAL;
			table[SDL_SCANCODE_APPLICATION] = VK_APPS;
			table[SDL_SCANCODE_LCTRL] = VK_CONTROL;
			table[SDL_SCANCODE_RCTRL] = VK_CONTROL;
			table[SDL_SCANCODE_LSHIFT] = VK_SHIFT;
			table[SDL_SCANCODE_RSHIFT] = VK_SHIFT;
			table[SDL_SCANCODE_LALT] = VK_MENU;
			table[SDL_SCANCODE_RALT] = VK_MENU;
			table[SDL_SCANCODE_LGUI] = VK_LWIN;
			table[SDL_SCANCODE_RGUI] = VK_RWIN;
			return table;
		}

		constexpr std::array<int, SDL_NUM_SCANCODES> ourScancodeKeys = BuildScancodeTable();

		// Punctuation keys follow the layout's character, as the OEM codes of Windows do.
		int GetPunctuationKey(SDL_Keycode aCharacter)
		{
			switch (aCharacter)
			{
			case SDLK_SEMICOLON: return VK_OEM_1;
			case SDLK_EQUALS:
			case SDLK_PLUS: return VK_OEM_PLUS;
			case SDLK_COMMA: return VK_OEM_COMMA;
			case SDLK_MINUS: return VK_OEM_MINUS;
			case SDLK_PERIOD: return VK_OEM_PERIOD;
			case SDLK_SLASH: return VK_OEM_2;
			case SDLK_BACKQUOTE: return VK_OEM_3;
			case SDLK_LEFTBRACKET: return VK_OEM_4;
			case SDLK_BACKSLASH: return VK_OEM_5;
			case SDLK_RIGHTBRACKET: return VK_OEM_6;
			case SDLK_QUOTE: return VK_OEM_7;
			default: return 0;
			}
		}

		bool IsDigitRow(SDL_Scancode aScancode)
		{
			// Relies on SDL's scancodes for 1 to 9 and 0 being consecutive, with 0 last.
			return aScancode >= SDL_SCANCODE_1 && aScancode <= SDL_SCANCODE_0;
		}
	}

	int GetVirtualKey(const SDL_Keysym& aKey)
	{
		// Keeps the table index in range for both lookups below.
		if (aKey.scancode < 0 || aKey.scancode >= SDL_NUM_SCANCODES)
		{
			return 0;
		}
		// The top row gives digits on every layout, whatever character it types.
		if (IsDigitRow(aKey.scancode))
		{
			// On a French layout the first key types '&' but still gives '1'.
			return ourScancodeKeys[aKey.scancode];
		}
		// On a German layout the key at the US Y position types z, so it gives 'Z' (90) and not
		// the table's 'Y' (89).
		if (aKey.sym >= SDLK_a && aKey.sym <= SDLK_z)
		{
			return 'A' + (aKey.sym - SDLK_a);
		}
		if (const int punctuation = GetPunctuationKey(aKey.sym); punctuation != 0)
		{
			return punctuation;
		}
		// Function, arrow and keypad keys end here, and so do letters outside a to z, such as
		// Cyrillic ones, which get the code of their US position.
		return ourScancodeKeys[aKey.scancode];
	}
}
