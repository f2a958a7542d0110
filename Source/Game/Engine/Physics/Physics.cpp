/*
 * Holds the gravity that falling characters read and registers itself as the one instance on
 * construction, so GetInstance asserts until a Physics exists.
 */
#include "Game/Engine/Physics/Physics.h"

#include "Game/Engine/Other/JsonParser.h"
#include "Platform/System/Assert.h"

Physics* Physics::ourInstance = nullptr;

Physics::Physics()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

Physics::~Physics()
{
	ourInstance = nullptr;
}

Physics* Physics::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

void Physics::Init()
{
	// Only the vertical part is configurable; a downward pull needs a negative number.
	myGravity = CommonUtilities::Vector3f(0.0f, JsonParser::GetNumber("Json/Data/Game", "Physics/Gravity"), 0.0f);
}

void Physics::Update()
{
}

void Physics::Clear()
{
}

int Physics::GetColliderCount() const
{
	return 0;
}

const CommonUtilities::Vector3f& Physics::GetGravity() const
{
	return myGravity;
}
