/*
 * Collects text, timings and debug shapes and hands them to the engine's text, graph and render
 * buffer. In each render frame Render shows what the columns hold, then Update reads the keys,
 * empties the columns and writes the statistics, so lines logged after that stay until the next
 * Render. The static functions work through ourInstance: Log and the Draw functions do nothing
 * without an instance, while GetDrawCallbacks and GetCpuUsage need one. Init must have run before
 * the overlay can appear.
 */
#include "Game/Engine/Other/Debugger.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/PerformanceGraph.h"
#include "Engine/brin/text/Text.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Platform/System/Assert.h"
#include "Platform/System/ProcessStatus.h"

#include <algorithm>
#include <cstddef>

Debugger* Debugger::ourInstance = nullptr;

namespace
{
	constexpr int ourF1 = 112;
	constexpr int ourF2 = 113;
	const wchar_t* const ourFontPath = L"Fonts/Amboy Black.otf";
	constexpr uint32_t ourFontSize = 10;

	std::size_t ClampColumn(const int& aColumn, const int& aColumnCount)
	{
		return static_cast<std::size_t>(std::clamp(aColumn, 0, aColumnCount - 1));
	}

	// When the query fails the overlay shows "1 Kb, 0 Mb".
	std::size_t GetWorkingSetKilobytes()
	{
		PROCESS_MEMORY_COUNTERS counters{};
		if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
		{
			return 1;
		}
		return counters.WorkingSetSize / 1024;
	}
}

Debugger::Debugger()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

Debugger::~Debugger()
{
	// From here on Log and the Draw functions turn into calls without effect.
	ourInstance = nullptr;
}

Debugger* Debugger::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

void Debugger::Init()
{
	for (std::unique_ptr<Vesk::Text>& text : myColumnTexts)
	{
		text = std::make_unique<Vesk::Text>(ourFontPath, ourFontSize, 0);
		text->SetColor({ 0.9f, 0.9f, 0.9f, 0.9f });
	}
	myGraph = std::make_unique<Vesk::PerformanceGraph>();
	// The three colours and names belong to the graph's values 0, 1 and 2, which UpdateTimings
	// feeds in the same order.
	myGraph->Init({ 0.1f, 0.1f, 0.1f, 0.8f }, { { 1.0f, 1.0f, 1.0f, 1.0f }, { 1.0f, 0.8f, 0.0f, 1.0f }, { 0.0f, 0.4f, 1.0f, 1.0f } },
		"Computing time", { "Total", "Update", "Render" }, ourFontPath);
	// The level may have been changed before the graph existed, when SetGraphRect had nothing to
	// size.
	SetGraphRect();
}

void Debugger::UpdateTimings(const float& anUpdateSeconds, const float& aRenderSeconds)
{
	// Stored before the early return, because GetUpdateSeconds must be current with the overlay
	// hidden too.
	myUpdateSeconds = anUpdateSeconds;
	// The graph is made last in Init, so testing it also covers the column texts.
	if (myOverlayLevel < 1 || !myGraph)
	{
		return;
	}
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	for (std::size_t column = 0; column < myColumnTexts.size(); ++column)
	{
		// Placed anew on each call, so the columns follow a change of resolution. They start at x
		// 25, 275 and 525.
		myColumnTexts[column]->SetPosition(
			{ 25.0f + 250.0f * static_cast<float>(column), static_cast<float>(resolution.height) - 30.0f });
	}
	// The unscaled delta keeps the total in real time whatever the game's time scale is.
	myGraph->AddValue(0, Vesk::Time::GetUnscaledDeltaTime());
	myGraph->AddValue(1, anUpdateSeconds);
	myGraph->AddValue(2, aRenderSeconds);
}

void Debugger::Render()
{
	// The callbacks depend on the draw mode alone, so shapes can be drawn with the overlay hidden.
	if (myDrawMode == 1)
	{
		myDrawCallbacks.Raise();
	}
	if (myOverlayLevel < 1 || !myGraph)
	{
		return;
	}
	for (std::size_t column = 0; column < myColumnTexts.size(); ++column)
	{
		// The texts take over the columns only here, so logging costs no more than appending to a
		// string.
		myColumnTexts[column]->SetText(myColumns[column]);
		myColumnTexts[column]->Render();
	}
	myGraph->Render();
}

void Debugger::Update()
{
	if (CommonUtilities::InputHandler::IsKeyPressed(ourF1))
	{
		CycleOverlayLevel();
	}
	if (CommonUtilities::InputHandler::IsKeyPressed(ourF2))
	{
		ToggleDrawMode();
	}
	// Tested after the keys, so a press of F1 that turns the overlay on fills the columns in this
	// same call. At level 0 the columns keep their last text.
	if (myOverlayLevel == 0)
	{
		return;
	}
	for (std::string& column : myColumns)
	{
		column.clear();
	}
	LogStatistics();
}

void Debugger::LogStatistics()
{
	Log(0, "Config: Retail");
	// The counter is fed only while the overlay shows, so frames that pass while it is hidden are
	// not counted.
	myFrameRate.AddFrame(Vesk::Time::GetUnscaledDeltaTime());
	Log(0, "FPS: " + std::to_string(myFrameRate.GetFrameRate()));
	const std::size_t kilobytes = GetWorkingSetKilobytes();
	Log(0, "Memory: " + std::to_string(kilobytes) + " Kb, " + std::to_string(kilobytes / 1024) + " Mb");
	// The cast drops the fraction, and a share that cannot be told yet appears as "-1%".
	Log(0, "CPU: " + std::to_string(static_cast<int>(GetCpuUsage())) + "%");
	Log(0, "Draw Calls: " + std::to_string(Vesk::DX11::ourLastFrameDrawCallCount));
}

void Debugger::SetGraphRect()
{
	if (myGraph)
	{
		// The upper limit of the rectangle is fixed, so the lower y sets the height: 0.3 at level
		// 2 and 0.1 otherwise.
		myGraph->SetRect({ 0.6f, myOverlayLevel == 2 ? 0.7f : 0.9f }, { 1.0f, 1.0f });
	}
}

void Debugger::CycleOverlayLevel()
{
	// Runs 0, 1, 2 and back to 0, where 0 hides the overlay.
	myOverlayLevel = (myOverlayLevel + 1) % OverlayLevelCount;
	SetGraphRect();
}

void Debugger::ToggleDrawMode()
{
	myDrawMode = (myDrawMode + 1) % DrawModeCount;
}

const std::string& Debugger::GetColumnText(const int& aColumn) const
{
	return myColumns[ClampColumn(aColumn, ColumnCount)];
}

void Debugger::Log(const int& aColumn, const std::string& aText)
{
	if (!IsOverlayEnabled())
	{
		return;
	}
	std::string& column = ourInstance->myColumns[ClampColumn(aColumn, ColumnCount)];
	// The break comes before the text, so a column that is not empty begins with a blank line.
	column += "\n";
	column += aText;
}

bool Debugger::IsOverlayEnabled()
{
	// The null test must come first, since Log may be called when no Debugger exists.
	return ourInstance != nullptr && ourInstance->myOverlayLevel != 0;
}

Event<>& Debugger::GetDrawCallbacks()
{
	return GetInstance()->myDrawCallbacks;
}

float Debugger::GetCpuUsage()
{
	// All callers share one CpuUsage, so the first call from anywhere sets the baseline for the
	// rest.
	return GetInstance()->myCpuUsage.Measure();
}

void Debugger::DrawLine3D(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo,
	const CommonUtilities::Color& aColor)
{
	if (!IsDrawModeOn())
	{
		return;
	}
	RenderBuffer::AddLine3D(aFrom, aTo, aColor);
}

void Debugger::DrawBox(const CommonUtilities::Vector3f& aCenter, const CommonUtilities::Vector3f& aSize,
	const CommonUtilities::Vector3f& aRotation, const CommonUtilities::Color& aColor, const bool aDiagonals)
{
	// The corners are worked out before DrawCube tests the draw mode.
	DrawCube(DebugShapes::GetBoxCorners(aCenter, aSize, aRotation), aSize, aColor, aDiagonals);
}

void Debugger::DrawAABB(const CommonUtilities::Vector3f& aMin, const CommonUtilities::Vector3f& aMax,
	const CommonUtilities::Color& aColor, const bool aDiagonals)
{
	// The difference gives exactly zero along a flat axis, which is what makes GetCubeEdges leave
	// out that axis's edges.
	DrawCube(DebugShapes::GetAABBCorners(aMin, aMax), aMax - aMin, aColor, aDiagonals);
}

void Debugger::DrawCube(const DebugShapes::BoxCorners& someCorners, const CommonUtilities::Vector3f& aSize,
	const CommonUtilities::Color& aColor, const bool aDiagonals)
{
	if (!IsDrawModeOn())
	{
		return;
	}
	AddLines(DebugShapes::GetCubeEdges(someCorners, aSize, aDiagonals), aColor);
}

void Debugger::DrawSphere(const CommonUtilities::Vector3f& aCenter, const float aRadius, const CommonUtilities::Color& aColor,
	const int& aResolution)
{
	// Asserted ahead of the draw mode test, so a bad resolution shows up even while nothing is
	// drawn.
	CU_ASSERT(aResolution > 0);
	if (!IsDrawModeOn())
	{
		return;
	}
	AddLines(DebugShapes::GetSphere(aCenter, aRadius, aResolution), aColor);
}

void Debugger::DrawCircle2D(const CommonUtilities::Vector2f& aCenter, const float aRadius, const CommonUtilities::Color& aColor,
	const int& aResolution)
{
	CU_ASSERT(aResolution > 0);
	if (!IsDrawModeOn())
	{
		return;
	}
	AddLines(DebugShapes::GetCircle(aCenter, aRadius, aResolution), aColor);
}

void Debugger::DrawRect2D(const CommonUtilities::Vector2f& aPosition, const CommonUtilities::Vector2f& aSize, const float aRotation,
	const CommonUtilities::Vector2f& aPivot, const CommonUtilities::Color& aColor, const bool aDiagonals)
{
	if (!IsDrawModeOn())
	{
		return;
	}
	AddLines(DebugShapes::GetRect(aPosition, aSize, aRotation, aPivot, aDiagonals), aColor);
}

void Debugger::DrawRectMinMax2D(const CommonUtilities::Vector2f& aMin, const CommonUtilities::Vector2f& aMax,
	const CommonUtilities::Color& aColor, const bool aDiagonals)
{
	if (!IsDrawModeOn())
	{
		return;
	}
	AddLines(DebugShapes::GetRectMinMax(aMin, aMax, aDiagonals), aColor);
}

bool Debugger::IsDrawModeOn()
{
	// Like IsOverlayEnabled, this accepts a missing instance, so the Draw functions can be called
	// at any time.
	return ourInstance != nullptr && ourInstance->myDrawMode == 1;
}

// The overloads differ only in the segment type, which picks the 2D or 3D line list of the render
// buffer.
void Debugger::AddLines(const std::vector<DebugShapes::Segment2D>& someSegments, const CommonUtilities::Color& aColor)
{
	for (const DebugShapes::Segment2D& segment : someSegments)
	{
		RenderBuffer::AddLine2D(segment.from, segment.to, aColor);
	}
}

void Debugger::AddLines(const std::vector<DebugShapes::Segment3D>& someSegments, const CommonUtilities::Color& aColor)
{
	for (const DebugShapes::Segment3D& segment : someSegments)
	{
		RenderBuffer::AddLine3D(segment.from, segment.to, aColor);
	}
}
