// Red and blue drift apart and together again.
vec4 kernel(vec2 uv) {
    vec2 split = vec2(abs(sin(speed * time)) * amount, 0.0);
    vec4 colour = picture(uv);
    colour.r = picture(uv + split).r;
    colour.b = picture(uv - split).b;
    return colour;
}
