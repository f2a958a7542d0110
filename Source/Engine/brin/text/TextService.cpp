#include "Engine/brin/text/TextService.h"

namespace Vesk
{
	bool TextService::Init()
	{
		return true;
	}

	bool TextService::Render(const Text&)
	{
		return false;
	}

	float TextService::GetTextWidth(const Text&) const
	{
		return 0.0f;
	}

	float TextService::GetTextHeight(const Text&) const
	{
		return 0.0f;
	}
}
