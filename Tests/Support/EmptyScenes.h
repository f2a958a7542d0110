#pragma once

#include "Game/Engine/GO System/Scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Scenes under the game's names that build nothing: for tests that build their own world, so that
// neither the game's scenes nor their switches add objects to it.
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

inline std::vector<std::shared_ptr<Scene>> EmptyScenes()
{
	return { std::make_shared<EmptyScene>("Preroll"), std::make_shared<EmptyScene>("Menu"), std::make_shared<EmptyScene>("Game") };
}
