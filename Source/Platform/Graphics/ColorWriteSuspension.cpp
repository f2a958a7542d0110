/*
 * Saves the colour mask of each render target and restores them one by one, because glColorMask
 * overwrites all targets at once and their masks may differ.
 */
#include "Platform/Graphics/ColorWriteSuspension.h"

#include <epoxy/gl.h>

namespace Platform
{
	ColorWriteSuspension::ColorWriteSuspension()
	{
		for (GLuint target = 0; target < myMasks.size(); ++target)
		{
			glGetBooleani_v(GL_COLOR_WRITEMASK, target, myMasks[target].data());
		}
		glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
	}

	ColorWriteSuspension::~ColorWriteSuspension()
	{
		for (GLuint target = 0; target < myMasks.size(); ++target)
		{
			const std::array<unsigned char, 4>& mask = myMasks[target];
			glColorMaski(target, mask[0], mask[1], mask[2], mask[3]);
		}
	}
}
