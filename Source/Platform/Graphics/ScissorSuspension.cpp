/*
 * Records whether the scissor test was on before disabling it, so nested suspensions restore
 * correctly.
 */
#include "Platform/Graphics/ScissorSuspension.h"

#include <epoxy/gl.h>

namespace Platform
{
	ScissorSuspension::ScissorSuspension()
		: myWasEnabled(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE)
	{
		glDisable(GL_SCISSOR_TEST);
	}

	ScissorSuspension::~ScissorSuspension()
	{
		if (myWasEnabled)
		{
			glEnable(GL_SCISSOR_TEST);
		}
	}
}
