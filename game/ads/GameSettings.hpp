#pragma once
// The settings the app published as a runtime service, or the built-in ones when it published
// none (tests that build a bare runtime).
class Settings;

const Settings& gameSettings();
