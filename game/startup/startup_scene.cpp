namespace kv7 {}
