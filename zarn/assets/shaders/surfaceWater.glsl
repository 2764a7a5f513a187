// Fine ripples, closer together towards the bottom, with a hint of green.
vec4 kernel(vec2 uv) {
    float ripples = mix(1.0, frequency, uv.y);
    uv.x += sin(uv.y * ripples + time) / subtlety;
    uv.y += cos(uv.x * ripples - speed * time) / subtlety;
    return picture(uv) * vec4(1.0, 1.1, 1.0, 1.0);
}
