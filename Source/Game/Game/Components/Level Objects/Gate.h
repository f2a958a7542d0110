#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"

#include <cstdint>

struct GateState
{
	enum Id : int
	{
		Closed = 0,
		Opening,
		Open,
		Closing
	};
};

// A barrier that sinks into the ground in one second to open and rises to close. Open, it neither
// blocks nor is drawn; it blocks and shows again as soon as it starts to rise.
class Gate final : public Component
{
public:
	void Start() override;
	void Update() override;

	// Reverses a gate that is closing; an opening or open gate stays as it is.
	void Open();
	// Reverses a gate that is opening; a closing or closed gate stays as it is.
	void Close();
	bool IsOpen() const;
	int GetState() const;

	void SetId(const std::uint32_t& anId);
	std::uint32_t GetId() const;

private:
	void StartMotion(const GateState::Id& aState);

	static constexpr float ourSinkDepth = 310.0f;

	std::uint32_t myId = 0;
	GateState::Id myState = GateState::Closed;
	float myTimer = 0.0f;
	float myDuration = 1.0f;
	CommonUtilities::Vector3f myOpenPosition;
	CommonUtilities::Vector3f myClosedPosition;
};
