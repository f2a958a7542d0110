#pragma once

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Other/CpuUsage.h"
#include "Game/Engine/Other/DebugShapes.h"
#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/FrameRateCounter.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vesk
{
	class PerformanceGraph;
	class Text;
}

// The in-game diagnostics service: an overlay of three text columns and a timing graph shown at
// levels 1 and 2 (F1 cycles them; the graph is taller at level 2), and a draw mode (F2) that runs
// the debug-draw callbacks that other parts subscribe.
class Debugger
{
public:
	Debugger();
	~Debugger();
	Debugger(const Debugger&) = delete;
	Debugger& operator=(const Debugger&) = delete;

	static Debugger* GetInstance();

	// Makes the columns' texts and the timing graph.
	void Init();
	// The durations of the last logic and render frames, with the frame's own delta, for the graph.
	void UpdateTimings(const float& anUpdateSeconds, const float& aRenderSeconds);
	// The last logic frame's duration given to UpdateTimings, whether the overlay shows or not.
	float GetUpdateSeconds() const { return myUpdateSeconds; }
	// Runs the draw callbacks, on a copy of their list, while the draw mode is on; then draws the overlay.
	void Render();
	// Once per render frame after Render: reads F1 and F2, then starts the columns afresh with the
	// statistics while the overlay shows.
	void Update();

	void CycleOverlayLevel();
	void ToggleDrawMode();
	const std::string& GetColumnText(const int& aColumn) const;
	// The timing graph, once Init has made it.
	const Vesk::PerformanceGraph* GetGraph() const { return myGraph.get(); }

	// Appends "\n" + aText to a column while the overlay shows; columns past the last go to the
	// last one, negative ones to the first.
	static void Log(const int& aColumn, const std::string& aText);
	static bool IsOverlayEnabled();
	static Event<>& GetDrawCallbacks();
	// The process's share of all processors' time in percent; -1 when it cannot be told yet.
	static float GetCpuUsage();

	// Shapes become line records in the render buffer, only while the draw mode is on. Angles are
	// in radians.
	static void DrawLine3D(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo,
		const CommonUtilities::Color& aColor);
	static void DrawBox(const CommonUtilities::Vector3f& aCenter, const CommonUtilities::Vector3f& aSize,
		const CommonUtilities::Vector3f& aRotation, const CommonUtilities::Color& aColor, const bool aDiagonals);
	static void DrawAABB(const CommonUtilities::Vector3f& aMin, const CommonUtilities::Vector3f& aMax,
		const CommonUtilities::Color& aColor, const bool aDiagonals);
	static void DrawCube(const DebugShapes::BoxCorners& someCorners, const CommonUtilities::Vector3f& aSize,
		const CommonUtilities::Color& aColor, const bool aDiagonals);
	static void DrawSphere(const CommonUtilities::Vector3f& aCenter, const float aRadius, const CommonUtilities::Color& aColor,
		const int& aResolution);
	static void DrawCircle2D(const CommonUtilities::Vector2f& aCenter, const float aRadius, const CommonUtilities::Color& aColor,
		const int& aResolution);
	static void DrawRect2D(const CommonUtilities::Vector2f& aPosition, const CommonUtilities::Vector2f& aSize,
		const float aRotation, const CommonUtilities::Vector2f& aPivot, const CommonUtilities::Color& aColor,
		const bool aDiagonals);
	static void DrawRectMinMax2D(const CommonUtilities::Vector2f& aMin, const CommonUtilities::Vector2f& aMax,
		const CommonUtilities::Color& aColor, const bool aDiagonals);

private:
	static constexpr int ColumnCount = 3;
	static constexpr int OverlayLevelCount = 3;
	static constexpr int DrawModeCount = 2;
	static Debugger* ourInstance;

	static bool IsDrawModeOn();
	static void AddLines(const std::vector<DebugShapes::Segment2D>& someSegments, const CommonUtilities::Color& aColor);
	static void AddLines(const std::vector<DebugShapes::Segment3D>& someSegments, const CommonUtilities::Color& aColor);

	void SetGraphRect();
	void LogStatistics();

	float myUpdateSeconds = 0.0f;
	int myOverlayLevel = 0;
	int myDrawMode = 0;
	std::array<std::string, ColumnCount> myColumns;
	std::array<std::unique_ptr<Vesk::Text>, ColumnCount> myColumnTexts;
	std::unique_ptr<Vesk::PerformanceGraph> myGraph;
	Event<> myDrawCallbacks;
	FrameRateCounter myFrameRate;
	CpuUsage myCpuUsage;
};
