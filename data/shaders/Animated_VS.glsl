#include "animated_model_shader_VS.glsl"
