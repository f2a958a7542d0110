#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Identifies a class of scene objects; Is also accepts the classes derived from the given one.
class FbxClassId
{
public:
	constexpr FbxClassId(const char* aName, const FbxClassId* aParent) : myName(aName), myParent(aParent) {}

	bool Is(const FbxClassId& aClassId) const;
	const char* GetName() const { return myName; }

private:
	const char* myName;
	const FbxClassId* myParent;
};

class FbxCriteria
{
public:
	static FbxCriteria ObjectType(const FbxClassId& aClassId) { return FbxCriteria(aClassId); }
	const FbxClassId& GetClassId() const { return *myClassId; }

private:
	explicit FbxCriteria(const FbxClassId& aClassId) : myClassId(&aClassId) {}
	const FbxClassId* myClassId;
};

class FbxManager;

// Base of every scene object: a name, an id unique in its file and the objects connected to it as
// sources (textures to a material, layers to a stack, every object to its scene).
class FbxObject
{
public:
	static const FbxClassId ClassId;

	virtual ~FbxObject() = default;
	FbxObject(const FbxObject&) = delete;
	FbxObject& operator=(const FbxObject&) = delete;

	virtual const FbxClassId& GetClassId() const { return ClassId; }

	const char* GetName() const { return myName.c_str(); }
	void SetName(const std::string& aName) { myName = aName; }
	std::int64_t GetUniqueID() const { return myUniqueId; }
	void SetUniqueID(std::int64_t anId) { myUniqueId = anId; }

	int GetSrcObjectCount(const FbxCriteria& aCriteria) const;
	FbxObject* GetSrcObject(const FbxCriteria& aCriteria, int anIndex) const;
	template<typename T>
	int GetSrcObjectCount() const
	{
		return GetSrcObjectCount(FbxCriteria::ObjectType(T::ClassId));
	}
	template<typename T>
	T* GetSrcObject(int anIndex = 0) const
	{
		return static_cast<T*>(GetSrcObject(FbxCriteria::ObjectType(T::ClassId), anIndex));
	}
	void ConnectSrcObject(FbxObject* anObject) { mySources.push_back(anObject); }

	// Hands the object back to its manager, which deletes it. Objects a scene made belong to
	// the scene and go with it.
	void Destroy();

protected:
	explicit FbxObject(FbxManager* aManager = nullptr, const std::string& aName = "") : myManager(aManager), myName(aName) {}

private:
	FbxManager* myManager;
	std::string myName;
	std::int64_t myUniqueId = 0;
	std::vector<FbxObject*> mySources;
};

// The sources of a whole list, counted or picked by class.
int CountObjectsOfClass(const std::vector<FbxObject*>& anObjects, const FbxCriteria& aCriteria);
FbxObject* FindObjectOfClass(const std::vector<FbxObject*>& anObjects, const FbxCriteria& aCriteria, int anIndex);
