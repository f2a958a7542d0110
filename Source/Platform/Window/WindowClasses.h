#pragma once

#include "Platform/Window/WinTypes.h"

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace Platform
{
	// The registered window classes by name.
	class WindowClasses
	{
	public:
		struct Class
		{
			WNDPROC procedure;
			HCURSOR cursor;
		};

		// 0 when the description is unusable or the name is taken (the first class stays).
		static ATOM Register(const WNDCLASSEXW& aDescription);
		static std::optional<Class> Find(const std::wstring& aName);

	private:
		static std::mutex ourMutex;
		static std::unordered_map<std::wstring, Class> ourClasses;
		static ATOM ourNextAtom;
	};
}
