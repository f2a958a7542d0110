#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace Vesk
{
	// Keeps the two extra callbacks of the start parameters for the engine's lifetime.
	class EngineCallbackRegistry
	{
	public:
		using Callback = std::function<void()>;

		// Empty callbacks are not kept.
		void AddToFirstList(const Callback& aCallback);
		void AddToSecondList(const Callback& aCallback);

		const std::vector<Callback>& GetFirstList() const { return myFirstList; }
		const std::vector<Callback>& GetSecondList() const { return mySecondList; }
		const std::set<uint64_t>& GetValues() const { return myValues; }

	private:
		std::vector<Callback> myFirstList;
		std::vector<Callback> mySecondList;
		std::set<uint64_t> myValues;
	};
}
