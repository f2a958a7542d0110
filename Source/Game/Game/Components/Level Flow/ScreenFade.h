#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"

class Image;

// Fades the full-screen image on its object from one colour to another in real time (so it runs
// while the game is paused), tells its listeners the frame after, and removes its object the frame
// after that.
class ScreenFade : public Component
{
public:
	// The object's Image shows `from` at once and through the next frame, then moves towards `to`; a
	// duration of 0 or less shows `to` at once.
	void Fade(const CommonUtilities::Color& aFrom, const CommonUtilities::Color& aTo, const float& aDuration);
	// The ends of the game's fades: black, clear and covering the screen.
	static constexpr CommonUtilities::Color ourClearBlack{ 0.0f, 0.0f, 0.0f, 0.0f };
	static constexpr CommonUtilities::Color ourOpaqueBlack{ 0.0f, 0.0f, 0.0f, 1.0f };

	// Raised once, the frame after the colour reached `to`; a listener may change the scene.
	Event<>& GetOnFadeFinished();

	void Update() override;

private:
	enum class Phase
	{
		Waiting,
		Fading,
		Finished,
		Removing
	};

	void Step();
	CommonUtilities::Color CurrentColor() const;

	float myRemaining = 0.0f;
	float myDuration = 0.0f;
	CommonUtilities::Color myFrom;
	CommonUtilities::Color myTo;
	Ptr<Image> myImage;
	Phase myPhase = Phase::Waiting;
	Event<> myOnFadeFinished;
};
