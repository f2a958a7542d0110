/*
 * Holds the built-in model shaders and a registry of named ones, and draws a model instance by
 * handing the chosen shader to the instance's Render. Init loads the built-in shaders and
 * registers two default names. A shader from GetShader can be passed to the drawing methods that
 * take one.
 */
#include "Engine/brin/drawers/ModelDrawer.h"

#include "Engine/brin/graphics/InstancedModelShader.h"
#include "Engine/brin/graphics/ModelShader.h"
#include "Engine/brin/models/AnimatedModelInstance.h"
#include "Engine/brin/models/ModelInstance.h"

#include <unordered_map>

namespace Vesk
{
	namespace
	{
		// One registry serves all drawers in the program: destroying a ModelDrawer empties it,
		// though shaders still held elsewhere through a shared_ptr live on.
		std::unordered_map<std::string, std::shared_ptr<ModelShader>> ourModelShaderRegistry(8);

	}

	ModelDrawer::ModelDrawer()
		: myDefaultShader(std::make_unique<ModelShader>())
		, myAnimatedShader(std::make_unique<ModelShader>())
		, myPbrShader(std::make_unique<ModelShader>())
		, myAnimatedPbrShader(std::make_unique<ModelShader>())
		, myInstancedShader(std::make_unique<InstancedModelShader>())
	{
	}

	ModelDrawer::~ModelDrawer()
	{
		ourModelShaderRegistry.clear();
	}

	bool ModelDrawer::Init()
	{
		ourModelShaderRegistry.max_load_factor(1.0f);
		// The chain stops at the first shader that fails, leaving the later ones uninitialised and
		// the default names unregistered.
		if (!myDefaultShader->Init() || !myAnimatedShader->Init(L"shaders/animated_model_shader_VS.cso", L"shaders/model_shader_PS.cso") ||
			!myPbrShader->Init(L"Shaders/PbrModelShaderVS.cso", L"Shaders/PbrModelShaderPS.cso") ||
			!myAnimatedPbrShader->Init(L"Shaders/AnimatedPbrModelShaderVS.cso", L"Shaders/PbrModelShaderPS.cso") ||
			!myInstancedShader->Init(L"shaders/instanced_model_shader_VS.cso", L"shaders/model_shader_PS.cso"))
		{
			return false;
		}
		CreateShader("DefaultShader", L"shaders/Static_VS.cso", L"shaders/model_shader_PS.cso");
		// Beside the other vertex shaders: on its own the name would be looked for in the data folder's root.
		CreateShader("DefaultAnimationShader", L"shaders/Animated_VS.cso", L"shaders/model_shader_PS.cso");
		return true;
	}

	void ModelDrawer::Draw(const ModelInstance& anInstance)
	{
		anInstance.Render(*myDefaultShader, true);
	}

	// A null shader, which GetShader gives for an unknown name, draws nothing.
	void ModelDrawer::DrawWithShader(const ModelInstance& anInstance, const std::shared_ptr<ModelShader>& aShader, bool aUsePixelShader)
	{
		if (aShader)
		{
			anInstance.Render(*aShader, aUsePixelShader);
		}
	}

	void ModelDrawer::DrawAnimated(const AnimatedModelInstance& anInstance)
	{
		anInstance.Render(*myAnimatedShader);
	}

	void ModelDrawer::DrawAnimatedWithShader(const AnimatedModelInstance& anInstance, const std::shared_ptr<ModelShader>& aShader)
	{
		if (aShader)
		{
			anInstance.Render(*aShader);
		}
	}

	void ModelDrawer::CreateShader(std::string aName, std::wstring aVertexShaderPath, std::wstring aPixelShaderPath)
	{
		// A name already present gets a new shader object; holders of the old pointer keep the old
		// one.
		std::shared_ptr<ModelShader>& shader = ourModelShaderRegistry[aName];
		shader = std::make_shared<ModelShader>();
		shader->Init(aVertexShaderPath, aPixelShaderPath);
	}

	std::shared_ptr<ModelShader> ModelDrawer::GetShader(const std::string& aName)
	{
		// Looking up an unknown name adds an empty entry and returns null.
		return ourModelShaderRegistry[aName];
	}
}
