#include "Game/Engine/Other/Debugger.h"

#include "CommonUtilities/Other/Assert.h"

#include <algorithm>
#include <cstddef>

Debugger* Debugger::ourInstance = nullptr;

namespace
{
	std::size_t ClampColumn(const int& aColumn, const int& aColumnCount)
	{
		return static_cast<std::size_t>(std::clamp(aColumn, 0, aColumnCount - 1));
	}
}

Debugger::Debugger()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

Debugger::~Debugger()
{
	ourInstance = nullptr;
}

Debugger* Debugger::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

void Debugger::Render()
{
	if (myDrawMode == 1)
	{
		myDrawCallbacks.Raise();
	}
}

void Debugger::Update()
{
	if (myOverlayLevel == 0)
	{
		return;
	}
	for (std::string& column : myColumns)
	{
		column.clear();
	}
}

void Debugger::CycleOverlayLevel()
{
	myOverlayLevel = (myOverlayLevel + 1) % OverlayLevelCount;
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
	column += "\n";
	column += aText;
}

bool Debugger::IsOverlayEnabled()
{
	return ourInstance != nullptr && ourInstance->myOverlayLevel != 0;
}

Event<>& Debugger::GetDrawCallbacks()
{
	return GetInstance()->myDrawCallbacks;
}
