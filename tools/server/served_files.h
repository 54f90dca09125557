#pragma once
/// The files the server hands out from its data folder, and the rule that keeps every request inside it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::server {

/// A relative name of plain parts: each part made of letters, digits, "_", "-" and ".", not starting with ".",
/// joined by single "/". So no "..", no absolute name, no empty part, nothing hidden.
bool IsSafeRelativeName(std::string_view name);

/// The regular file `name` inside `folder`, if the name is safe and the file exists there (also after following
/// links); nothing otherwise.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, std::string_view name);

/// The whole file, or nothing when it can't be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// The track-piece bundle's version: a positive number that changes with its content, 0 when there is none.
int BundleVersion(const std::filesystem::path& bundle);

}  // namespace quorvane::server
