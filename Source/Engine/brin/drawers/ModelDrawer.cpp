#include "Engine/brin/drawers/ModelDrawer.h"

#include <unordered_map>

namespace Vesk
{
	namespace
	{
		std::unordered_map<std::string, std::shared_ptr<ModelShader>>& GetShaderRegistry()
		{
			static std::unordered_map<std::string, std::shared_ptr<ModelShader>> ourShaders;
			return ourShaders;
		}
	}

	bool ModelDrawer::Init()
	{
		return true;
	}

	void ModelDrawer::Draw(const ModelInstance&)
	{
	}

	void ModelDrawer::DrawWithShader(const ModelInstance&, const std::shared_ptr<ModelShader>&, bool)
	{
	}

	void ModelDrawer::DrawAnimated(const AnimatedModelInstance&)
	{
	}

	void ModelDrawer::DrawAnimatedWithShader(const AnimatedModelInstance&, const std::shared_ptr<ModelShader>&)
	{
	}

	void ModelDrawer::CreateShader(std::string aName, std::wstring, std::wstring)
	{
		GetShaderRegistry().try_emplace(std::move(aName));
	}

	std::shared_ptr<ModelShader> ModelDrawer::GetShader(const std::string& aName)
	{
		return GetShaderRegistry()[aName];
	}
}
