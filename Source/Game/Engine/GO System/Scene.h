#pragma once

#include <string>

// One screen of the game with its own way of building objects.
// No virtual destructor: scenes are made by std::make_shared of their concrete class.
class Scene
{
public:
	Scene() = default;
	Scene(const Scene&) = delete;
	Scene& operator=(const Scene&) = delete;

	// Names the scene.
	virtual void Init() = 0;
	// Builds the scene's objects.
	virtual void Load() = 0;
	// Called before the scene's objects are cleared away.
	virtual void OnUnload();

	int& GetIndex();
	std::string& GetName();

protected:
	std::string myName;

private:
	int myIndex = -1;
};
