#pragma once

#include "Game/Engine/Other/Event.h"

#include <array>
#include <string>

// The in-game diagnostics service: an overlay of three text columns shown at levels 1 and 2,
// and a draw mode that runs the debug-draw callbacks that other parts subscribe.
// F1 cycles the overlay level and F2 toggles the draw mode; Update reads those keys once the
// input layer is in place, through CycleOverlayLevel and ToggleDrawMode.
class Debugger
{
public:
	Debugger();
	~Debugger();
	Debugger(const Debugger&) = delete;
	Debugger& operator=(const Debugger&) = delete;

	static Debugger* GetInstance();

	// Runs the draw callbacks, on a copy of their list, while the draw mode is on.
	void Render();
	// Once per render frame after Render: starts the columns afresh while the overlay shows.
	void Update();

	void CycleOverlayLevel();
	void ToggleDrawMode();
	const std::string& GetColumnText(const int& aColumn) const;

	// Appends "\n" + aText to a column while the overlay shows; columns past the last go to the
	// last one, negative ones to the first.
	static void Log(const int& aColumn, const std::string& aText);
	static bool IsOverlayEnabled();
	static Event<>& GetDrawCallbacks();

private:
	static constexpr int ColumnCount = 3;
	static constexpr int OverlayLevelCount = 3;
	static constexpr int DrawModeCount = 2;
	static Debugger* ourInstance;

	int myOverlayLevel = 0;
	int myDrawMode = 0;
	std::array<std::string, ColumnCount> myColumns;
	Event<> myDrawCallbacks;
};
