#include "Game/Engine/Physics/Physics.h"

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
