// gloamreach --lint-assets: the asset check that ./test.sh runs on the shipped files.
#include <cstdio>

#include "engine/core/AssetRoot.h"
#include "engine/platform/RunMode.h"
#include "engine/resources/AssetLint.h"
#include "engine/resources/Resources.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/TextFitLint.h"

const eng::RunMode kLintAssetsMode{"--lint-assets", "", "check every asset file; one line per problem, exit 1 if any",
               [](const eng::CommandLine&) -> int {
                   eng::AssetLint::Report report = eng::AssetLint::Run(eng::AssetRoot::Get());
                   // The string tables against each other, then every keyed label of
                   // the screens in every language.
                   for (auto& p : eng::StringTable::Check(eng::AssetRoot::Get())) report.problems.push_back(p);
                   for (auto& p : eng::TextFitLint::CheckMainScene()) report.problems.push_back(p);
                   eng::Resources::Clear();
                   return eng::AssetLint::Print(report, stdout);
               }};

namespace eng {

void RegisterAssetLintMode() { RunModeRegistry::Add(kLintAssetsMode); }

}  // namespace eng
