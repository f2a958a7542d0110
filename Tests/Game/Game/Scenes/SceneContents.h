#pragma once

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

#include <string>
#include <typeinfo>
#include <vector>

// An object as a scene builds it: its name and the types of its components after the transform.
struct BuiltObject
{
	std::string name;
	std::vector<std::string> components;

	bool operator==(const BuiltObject&) const = default;
};

template <typename... TComponents>
BuiltObject Built(const std::string& aName)
{
	return { aName, { typeid(TComponents).name()... } };
}

// Every object alive, in creation order.
inline std::vector<BuiltObject> SceneContents()
{
	std::vector<BuiltObject> contents;
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		BuiltObject built{ object->GetName(), {} };
		for (Ptr<Component>& component : object->GetAllComponents())
		{
			built.components.push_back(typeid(*component.Raw()).name());
		}
		contents.push_back(built);
	}
	return contents;
}

inline std::ostream& operator<<(std::ostream& aStream, const BuiltObject& anObject)
{
	aStream << '"' << anObject.name << '"';
	for (const std::string& component : anObject.components)
	{
		aStream << ' ' << component;
	}
	return aStream;
}
