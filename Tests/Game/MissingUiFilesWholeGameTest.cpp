#include "Engine/brin/loaders/TextureResource.h"
#include "GameRun.h"
#include "MainMenuTour.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/Text.h"
#include "MirroredFolder.h"
#include "ShownUi.h"
#include "Tour.h"
#include "TourRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	// The main menu's title picture shows the error texture.
	bool TitleShowsTheErrorTexture()
	{
		Ptr<Transform> title = FindShown("Main Menu")->GetTransform()->FindChild("Title");
		if (title.Expired())
		{
			return false;
		}
		Ptr<Image> image = title->GetGameObject()->GetComponent<Image>();
		return !image.Expired() && image->GetTexture() != nullptr && image->GetTexture()->myIsError;
	}

	// Shown texts with letters to draw, and how many of them take room on screen, which needs a font.
	struct Letters
	{
		int texts = 0;
		int drawable = 0;
	};

	Letters ReadShownLetters()
	{
		Letters letters;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			if (object.Expired() || !object->IsActiveInHierarchy())
			{
				continue;
			}
			for (Ptr<Text>& text : object->GetComponents<Text>())
			{
				if (text->GetText().empty())
				{
					continue;
				}
				++letters.texts;
				letters.drawable += text->GetSize().x > 0.0f ? 1 : 0;
			}
		}
		return letters;
	}

	std::vector<std::string> Lines(const std::string& someText)
	{
		std::istringstream stream(someText);
		std::vector<std::string> lines;
		for (std::string line; std::getline(stream, line);)
		{
			lines.push_back(line);
		}
		return lines;
	}
}

// A data folder without the title picture or without the menus' font still starts: the main menu
// shows with the error texture in the title's place, or with no letters drawn, one message names
// the missing file, and Quit, clicked or chosen with Esc, ends the game normally.
TEST(MissingUiFilesWholeGame, TheMenuShowsWithoutTheFileAndQuitEndsTheGame)
{
	struct Case
	{
		std::string missing;
		bool quitWithEsc;
	};
	for (const Case& missingFile : { Case{ "Sprites/UI_Title.dds", false }, Case{ "Fonts/Bremen Regular.ttf", true } })
	{
		SCOPED_TRACE(missingFile.missing);
		const MirroredFolder data(TARNWICK_DATA_DIR);
		data.Remove(missingFile.missing);
		bool titleIsErrorTexture = false;
		Letters letters;

		Tour tour;
		SkipTheLogos(tour);
		tour.Do("read the menu", [&] {
				titleIsErrorTexture = TitleShowsTheErrorTexture();
				letters = ReadShownLetters();
			});
		if (missingFile.quitWithEsc)
		{
			tour.PressKey("Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
		}
		else
		{
			tour.Click("Quit Button", [] { return FindShownElement<UiElement>("Quit Button"); }, false);
		}
		// A quit that does not end the game lets the tour finish, which closes the window.
		tour.Idle(Tour::ourDefaultLimit);

		const GameRunResult result = RunTour(tour, data.GetPath(), std::chrono::seconds(120), SeededHooks(19));

		EXPECT_EQ(result.exitCode, 0);
		const std::vector<std::string> errors = Lines(UnexpectedErrors(result));
		ASSERT_EQ(errors.size(), 1u) << UnexpectedErrors(result);
		EXPECT_NE(errors[0].find(missingFile.missing), std::string::npos) << errors[0];
		EXPECT_FALSE(tour.IsFinished()) << "Quit did not end the game";
		EXPECT_GT(letters.texts, 0);
		if (missingFile.quitWithEsc)
		{
			EXPECT_FALSE(titleIsErrorTexture);
			EXPECT_EQ(letters.drawable, 0) << "a text was drawn without its font";
		}
		else
		{
			EXPECT_TRUE(titleIsErrorTexture);
			EXPECT_EQ(letters.drawable, letters.texts);
		}
	}
}
