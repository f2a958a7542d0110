#pragma once

#include "Platform/Fbx/FbxObject.h"

#include <memory>
#include <vector>

// Owns the objects made through it (settings, importers, scenes) until they are destroyed or the
// manager itself is.
class FbxManager
{
public:
	static FbxManager* Create();
	// Deletes the manager and everything it owns.
	void Destroy();

	template<typename T>
	T* Adopt(std::unique_ptr<T> anObject)
	{
		T* raw = anObject.get();
		myObjects.push_back(std::move(anObject));
		return raw;
	}
	void DestroyObject(FbxObject* anObject);
	int GetObjectCount() const { return static_cast<int>(myObjects.size()); }

private:
	FbxManager() = default;
	~FbxManager() = default;

	std::vector<std::unique_ptr<FbxObject>> myObjects;
};
