#pragma once

#include "Game/Engine/GO System/Scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A scene that builds nothing, so that a test sees only its own objects and the scene switch.
class EmptyScene : public Scene
{
public:
	explicit EmptyScene(std::string aName)
		: myGivenName(std::move(aName))
	{
	}

	void Init() override { myName = myGivenName; }
	void Load() override {}

private:
	std::string myGivenName;
};

// Empty scenes under the game's scene names, in the game's order.
inline std::vector<std::shared_ptr<Scene>> MakeEmptyScenes()
{
	return { std::make_shared<EmptyScene>("Preroll"), std::make_shared<EmptyScene>("Menu"), std::make_shared<EmptyScene>("Game") };
}
